#pragma once

#include "render/gpuinst/ComponentContainer.h"
#include "render/gpuinst/EntityComponents.h"
#include "render/gpuinst/GPUInstWorldBase.h"
#include "render/gpuinst/IGPUInstSystem.h"

namespace XFrameWork {

// The entities of one instanced draw. Its containers have no gaps: the last entity moves into every hole.
// Their order is "tran", "wm", then with an atlas "sp", "_uv01" and "_uv23", then the configured properties.
class GPUInstWorld final : public GPUInstWorldBase {
 public:
  void Init(const Engine::Handle<XGPUInstConfig>& config) override;
  void Update() override;
  void Reset() override;
  void Uninit() override;
  int Create() override;
  void Remove(int eid) override;
  void ExRemove(int eid) override { TakeOut(eid); }
  void OnActive(bool active) override;

  // These three log what is not there, and give -1. The first hands the slot of `eid`, whose id it releases,
  // to another entity, and gives its pid; the values are the caller's to overwrite.
  int ReplaceEid(int eid, int replaceEid);
  int EidToPid(int eid) const;
  int PropToIndex(const std::string& name) const;

  // Null when there is no such container, or its elements are of another type.
  template <class T>
  ComponentContainer<T>* GetContainer(int index) const {
    const bool exists = index >= 0 && index < std::ssize(ContainerList);
    return exists ? ComponentContainer<T>::From(*ContainerList[index]) : nullptr;
  }
  template <class T>
  ComponentContainer<T>* GetContainer(const std::string& name) const {
    return GetContainer<T>(PropToIndex(name));
  }
  // A name that is taken is an ArgumentError.
  void AddContainer(std::shared_ptr<IComponentContainer> container);

  // The systems run only while it is dirty.
  void SetDirty() { mDirty = true; }
  void Use() { mDirty = false; }

  // The message behind the configuration's name.
  std::string ErrorLine(std::string_view message) const;

  // By pid.
  std::vector<Entity> EntityList;
  std::vector<std::shared_ptr<IComponentContainer>> ContainerList;
  // Those of them that reach the shader.
  std::vector<IComponentContainer*> PropContainerList;

 private:
  template <class T>
  void AddContainer(const std::string& name, ComponentType type, T defaultValue);
  void AddDefaultContainers();
  void AddPropContainer(const XGPUInstProp& prop);
  // False when the entity is not here.
  bool TakeOut(int eid);

  // Kept, since the configuration goes when its bundle does.
  std::string mConfigName;
  bool mDirty = false;
  std::vector<std::unique_ptr<IGPUInstSystem>> mSystemList;
  std::unordered_map<int, int> mEntityIndexMap;
  std::unordered_map<std::string, int> mPropIndexMap;
};

}  // namespace XFrameWork
