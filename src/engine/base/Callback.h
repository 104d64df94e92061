#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <class T>
class Handle;

// What a Callback holds, whatever its signature.
class CallbackTarget {
 public:
  // Two targets with a subject are the same when both halves match; one without equals only itself.
  struct Identity {
    const void* subject = nullptr;
    const void* member = nullptr;
    bool operator==(const Identity&) const = default;
  };

  virtual ~CallbackTarget() = default;
  // False once the object or the Lua state behind it is gone.
  virtual bool IsAlive() const { return true; }

  Identity identity;
};

template <class Signature>
class Callback;

// A script function or a C++ callable. Copies are cheap and compare equal; calling an empty one does
// nothing and gives R{}. It may be replaced or destroyed from inside its own call.
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  class Target : public CallbackTarget {
   public:
    virtual R Call(Args... args) = 0;
  };

  Callback() = default;
  Callback(std::nullptr_t) {}
  explicit Callback(std::shared_ptr<Target> target) : mTarget(std::move(target)) {}

  template <class F>
  requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<R, F&, Args...>) Callback(F function)
      : mTarget(std::make_shared<Holder<F>>(std::move(function))) {}

  explicit operator bool() const { return mTarget && mTarget->IsAlive(); }

  R operator()(Args... args) const {
    if (!*this) return R();
    const std::shared_ptr<Target> kept = mTarget;
    return kept->Call(std::forward<Args>(args)...);
  }

  bool operator==(const Callback& other) const {
    if (mTarget == other.mTarget) return true;
    return *this && other && mTarget->identity.subject && mTarget->identity == other.mTarget->identity;
  }

  const std::shared_ptr<Target>& GetTarget() const { return mTarget; }

 private:
  template <class F>
  class Holder final : public Target {
   public:
    explicit Holder(F function) : mFunction(std::move(function)) {
      if constexpr (std::is_pointer_v<F>) this->identity.subject = reinterpret_cast<const void*>(mFunction);
      if constexpr (kIsBound) this->identity = mFunction.identity;
    }
    bool IsAlive() const override {
      if constexpr (kIsBound) return mFunction.IsAlive();
      return true;
    }
    R Call(Args... args) override { return static_cast<R>(mFunction(std::forward<Args>(args)...)); }

   private:
    static constexpr bool kIsBound = requires(F function) { function.identity; };
    F mFunction;
  };

  std::shared_ptr<Target> mTarget;
};

// The result of Bind.
template <auto Method, class Weak>
struct BoundMethod {
  bool IsAlive() const { return static_cast<bool>(owner.lock()); }

  template <class... Args>
  auto operator()(Args&&... args) const
      -> decltype((*std::declval<Weak>().lock().*Method)(std::forward<Args>(args)...)) {
    const auto kept = owner.lock();
    return (*kept.*Method)(std::forward<Args>(args)...);
  }

  Weak owner;
  CallbackTarget::Identity identity;
};

template <auto Method>
inline char gMethodIdentity;

// `Bind<&T::Method>(this)` makes a callback that equals every other binding of that method and object, and
// is empty once the object is gone. T is an engine object, or shared and derived from
// enable_shared_from_this.
template <auto Method, class T>
auto Bind(T* object) {
  const CallbackTarget::Identity identity{object, &gMethodIdentity<Method>};
  if constexpr (requires { object->GetInstanceID(); }) {
    struct WeakHandle {
      Handle<T> handle;
      T* lock() const { return handle.Get(); }
    };
    return BoundMethod<Method, WeakHandle>{{object}, identity};
  } else {
    return BoundMethod<Method, std::weak_ptr<T>>{std::static_pointer_cast<T>(object->shared_from_this()),
                                                 identity};
  }
}

}  // namespace Engine
