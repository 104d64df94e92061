#pragma once

#include <string>

#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/Handle.h"

namespace Engine {

// What the engine owns: a scene object, a component or an asset. Everything else holds a Handle to it.
// Its memory is freed only at the end of a frame, so `this` stays good in a running member function.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Never reused.
  int32_t GetInstanceID() const { return mInstanceId; }
  bool IsDestroyed() const { return !mCell; }
  // Whether its destruction has begun; its handles still work while the teardown runs.
  bool IsBeingDestroyed() const { return mBeingDestroyed; }
  const ClassInfo& GetClass() const;

  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string name) = 0;
  // "Name (Class)".
  std::string ToString() const;

  static void Describe(Class<Object>& c);

 protected:
  Object();
  virtual ~Object();

  // Tears the object down, and ends by calling Retire.
  virtual void RunDestruction() = 0;
  // Throws when the object may not be destroyed by itself.
  virtual void CheckDestroyable() const {}
  void MarkBeingDestroyed() { mBeingDestroyed = true; }
  // Empties every handle, and queues the memory for the end of the frame.
  void Retire();
  // From now on the object is destroyed at the end of a frame in which no handle refers to it.
  void MakeCollectable();
  // Takes over the id and the handles of `other`, which is retired.
  void Succeed(Object& other);

 private:
  friend class HandleBase;
  friend class CopyMap;
  friend void Destroy(const HandleBase&);
  friend void DestroyNow(const HandleBase&);
  friend void FlushDestroyed();

  ObjectCell* mCell;
  mutable const ClassInfo* mClass = nullptr;
  // The object's twin while a subtree is being copied.
  Object* mCopy = nullptr;
  int32_t mInstanceId;
  bool mBeingDestroyed = false;
};

// Destroys the object at the end of the frame, in the order of the requests. An empty handle is ignored.
void Destroy(const HandleBase& object);
inline void Destroy(Object* object) { Destroy(Handle(object)); }
// Destroys it inside the call.
void DestroyNow(const HandleBase& object);
inline void DestroyNow(Object* object) { DestroyNow(Handle(object)); }

// The end of a frame: runs the requests, those made meanwhile too, then frees the memory.
void FlushDestroyed();

// Which copy stands for which original, for as long as the map lives. One map at a time.
class CopyMap {
 public:
  CopyMap() = default;
  CopyMap(const CopyMap&) = delete;
  ~CopyMap();

  void Add(Object& original, Object& copy);
  // The copy, or the object itself when it lies outside of what is copied.
  static Object* Redirect(Object* object) { return object && object->mCopy ? object->mCopy : object; }
  const std::vector<Object*>& Originals() const { return mOriginals; }

 private:
  std::vector<Object*> mOriginals;
};

inline HandleBase::HandleBase(const Object* object) : mCell(object ? object->mCell : nullptr) {
  if (mCell) ++mCell->handles;
}

}  // namespace Engine
