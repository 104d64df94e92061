#pragma once

#include <span>

#include "core/objects/ZeltoExtensions.h"
#include "render/gpuinst/XGPUInstConfig.h"
#include "render/gpuinst/XGPUInstDefine.h"

namespace XFrameWork {

enum class ComponentType {
  // These reach the shader, each as an array with a value for every instance.
  PROP_FLOAT,
  PROP_COLOR,
  PROP_MATRIX,
  PROP_VECTOR,
  PROP_SPRITE_UV01,
  PROP_SPRITE_UV23,
  // Nothing supports it.
  PROP_BLOCK,
  FLOAT,
  COLOR,
  VECTOR,
  MATRIX,
  SPRITE,
  TRANSFORM,
  TRANSFORM_MATRIX,
};

// One value for each entity of a world, at the entity's dense index, its pid.
class IComponentContainer {
 public:
  virtual ~IComponentContainer() = default;

  const std::string& Name() const { return mName; }
  ComponentType Type() const { return mType; }
  bool IsProperty() const { return mType <= ComponentType::PROP_SPRITE_UV23; }
  int Count() const { return mCount; }

  // Whether a value has changed since the last Use.
  bool IsDirty() const { return mIsDirty; }
  void SetDirty() { mIsDirty = true; }
  void Use() { mIsDirty = false; }
  // Keeps the capacity.
  void Reset();

  // Appends the default value; `pid` must be the count.
  virtual void Regist(int pid) = 0;
  // Moves the last value into the gap.
  virtual void UnRegist(int pid) = 0;
  // `source` is this container's twin in another world of the group.
  virtual void CopyEntry(int pid, IComponentContainer& source, int sourcePid) = 0;

 protected:
  IComponentContainer(std::string name, ComponentType type) : mName(std::move(name)), mType(type) {}

  [[noreturn]] static void ThrowOutOfControl(int pid);
  static int GrownCapacity(int capacity);

  int mCount = 0;

 private:
  std::string mName;
  ComponentType mType;
  bool mIsDirty = false;
};

template <class T>
class ComponentContainer final : public IComponentContainer {
 public:
  ComponentContainer(std::string name, ComponentType type, GPUInstCapacity initCapacity, T defaultValue)
      : IComponentContainer(std::move(name), type),
        PropArray(EntriesOf(initCapacity)),
        mDefaultValue(defaultValue) {}

  // Null when the container holds another type of element, whatever its kind.
  static ComponentContainer* From(IComponentContainer& container) {
    return typeid(container) == typeid(ComponentContainer) ? static_cast<ComponentContainer*>(&container)
                                                           : nullptr;
  }

  int Capacity() const { return static_cast<int>(PropArray.size()); }
  // The values in use, good until the next Regist.
  std::span<T> Values() { return {PropArray.data(), static_cast<size_t>(mCount)}; }

  // Whoever writes through it calls SetDirty.
  T& Get(int pid) {
    if (pid < 0 || pid >= mCount) ThrowOutOfControl(pid);
    return PropArray[pid];
  }
  void Update(int pid, const T& value) {
    Get(pid) = value;
    SetDirty();
  }

  void Regist(int pid) override {
    if (pid != mCount) ThrowOutOfControl(pid);
    EnsureSize(pid);
    ++mCount;
    Update(pid, mDefaultValue);
  }
  void UnRegist(int pid) override {
    ZeltoExtensions::FastRemove(PropArray, pid, mCount);
    --mCount;
    SetDirty();
  }
  void CopyEntry(int pid, IComponentContainer& source, int sourcePid) override {
    Update(pid, Engine::Require(From(source), "a container of the same type").Get(sourcePid));
  }

  // As long as the capacity; the entries from Count() on are stale.
  std::vector<T> PropArray;

 private:
  void EnsureSize(int pid) {
    if (pid >= Capacity()) PropArray.resize(GrownCapacity(Capacity()));
  }

  T mDefaultValue;
};

}  // namespace XFrameWork
