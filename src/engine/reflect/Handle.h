#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine {

class Object;

// What all the handles of one object share. It outlives the object for as long as one of them does.
struct ObjectCell {
  Object* object;
  uint32_t handles = 0;
  // Whether the object goes when its last handle does.
  bool collectable = false;
};

class HandleBase {
 public:
  explicit operator bool() const { return mCell && mCell->object; }
  // Null when the handle is empty or its object was destroyed.
  Object* GetObject() const { return mCell ? mCell->object : nullptr; }
  // How many handles, scripts' among them, refer to the object.
  uint32_t UseCount() const { return *this ? mCell->handles : 0; }

  // An empty handle equals that of a destroyed object.
  bool operator==(const HandleBase& other) const { return GetObject() == other.GetObject(); }
  bool operator==(const Object* object) const { return GetObject() == object; }

 protected:
  HandleBase() = default;
  explicit HandleBase(const Object* object);
  HandleBase(const HandleBase& other) : mCell(other.mCell) {
    if (mCell) ++mCell->handles;
  }
  HandleBase(HandleBase&& other) noexcept : mCell(std::exchange(other.mCell, nullptr)) {}
  HandleBase& operator=(const HandleBase& other) { return *this = HandleBase(other); }
  HandleBase& operator=(HandleBase&& other) noexcept {
    std::swap(mCell, other.mCell);
    return *this;
  }
  ~HandleBase() {
    if (mCell && --mCell->handles == 0) OnLastHandle(mCell);
  }

  [[noreturn]] static void ThrowMissing(const std::type_info& type);

 private:
  friend class Object;
  static void OnLastHandle(ObjectCell* cell);

  ObjectCell* mCell = nullptr;
};

// A reference to a scene object, a component or an asset, for the main thread. It tests false once the object
// is destroyed, and `->` and `*` then throw a NullError. T may be an interface that the object implements.
template <class T>
class Handle : public HandleBase {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(U* object) : HandleBase(ToObject(object)) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
      : HandleBase(other) {}

  // Null when there is no object. The pointer is good until the end of the frame.
  T* Get() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(GetObject());
    } else {
      return dynamic_cast<T*>(GetObject());
    }
  }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) ThrowMissing(typeid(T));
    return *Get();
  }

  // Empty unless the object is a U.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(GetObject());
  }

 private:
  template <class U>
  static const Object* ToObject(U* object) {
    if constexpr (std::is_base_of_v<Object, U>) {
      return object;
    } else {
      return dynamic_cast<const Object*>(object);
    }
  }
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace Engine
