#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/StackTrace.h"
#include "worldmap/modules/SuperMapInterfaces.h"

namespace XFrameWork::SuperMap {

// A map's modules, which it drives in the order in which they were added. Every walk ends early when one of
// its calls has released the modules; the caller keeps the manager alive until then.
class XSuperMapModuleMgr : public ISuperMapUpdate {
 public:
  // False when the name is taken; the first module of a name stays.
  bool AddModule(std::shared_ptr<ISuperMapModule> module);
  template <class T>
  std::shared_ptr<ISuperMapModule> AddModule() {
    std::shared_ptr<ISuperMapModule>& module = mModuleDict[NameOf<T>()];
    if (!module) module = std::make_shared<T>();
    return module;
  }

  // Null unless the module of that name is a T.
  template <class T>
  std::shared_ptr<T> GetModule(const std::string& name = NameOf<T>()) const {
    const auto* module = Engine::FindValue(mModuleDict, name);
    return module ? std::dynamic_pointer_cast<T>(*module) : nullptr;
  }

  void Init();
  void OnRun(bool isRun);
  void OnAOI(Vector3 pos);
  void OnUpdate() override;
  void Unint();

  // The places where a profiler can be attached.
  void BeginSample(std::string_view /*name*/) {}
  void EndSample() {}

 private:
  template <class T>
  static const std::string& NameOf() {
    static const std::string name = Engine::ShortTypeName(typeid(T));
    return name;
  }

  std::vector<ISuperMapAOI*> mAOIList;
  std::vector<ISuperMapUpdate*> mUpdateList;
  Engine::OrderedMap<std::string, std::shared_ptr<ISuperMapModule>> mModuleDict;
  bool mRunning = false;
  bool mReleased = false;
};

}  // namespace XFrameWork::SuperMap
