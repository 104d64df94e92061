#pragma once

#include <map>

#include "engine/base/Event.h"
#include "render/gpuinst/GPUInstGroup.h"
#include "render/gpuinst/XGPUInstSetting.h"

namespace XFrameWork {

// Owns the groups of all renders, and steps them. It lives from the first Init to the matching last UnInit,
// through scene loads and reboots. Its assets come from the scripts' loader.
class XGPUInstManager final : public Engine::Component {
 public:
  using ReadyCallback = Engine::Callback<void()>;
  // (success, render id)
  using RenderCallback = Engine::Callback<void(bool success, uint32_t renderId)>;

  static const Engine::Handle<XGPUInstManager>& Instance() { return _instance; }
  // Counts a reference. The callback runs when the settings have loaded, and never if that load fails; once
  // the load is over it runs at once.
  static void Init(ReadyCallback callback);
  static void UnInit();
  void Reload();

  // Builds the render's group if need be, and answers once, now or later. It throws when the settings have
  // no entry for the id. No answer comes after the last UnInit.
  void InitGPUInst(uint32_t renderId, RenderCallback callback);
  void UninitGPUInst(uint32_t renderId);

  // All three are empty unless the group is built. It lives until UninitGPUInst or the manager's end, so ask
  // again rather than keep the pointer.
  GPUInstGroup* GetGPUInst(uint32_t renderId) const {
    return Avaliable(renderId) ? mWorldArray[renderId].get() : nullptr;
  }
  EntityHandle* GetEntityHandle(uint32_t renderId, int eid) const;
  Engine::Handle<XGPUInstConfig> GetRenderConfig(uint32_t renderId) const;

  // A paused render is neither stepped nor drawn.
  void PauseRender(uint32_t renderId, bool pause);
  void Pause(bool isPause);

  void OnCreate() override;
  // The step comes last, so that matrices and properties agree in the picture whoever changed them.
  void OnLateUpdate() override;
  Engine::StepOrder Order() const override { return Engine::StepOrder::Last; }
  void OnDestroy() override;

 private:
  using Answer = Engine::Callback<void(const Engine::Handle<Engine::Object>&)>;

  bool Avaliable(uint32_t renderId) const { return renderId < mWorldArray.size(); }
  // The answer is dropped when this is no longer the live manager.
  void Load(const std::string& path, Answer answer);
  void OnSettingLoaded(const Engine::Handle<Engine::Object>& asset);
  void OnConfigLoaded(uint32_t renderId, const std::string& path,
                      const Engine::Handle<Engine::Object>& asset);
  void BuildGroup(uint32_t renderId, const Engine::Handle<XGPUInstConfig>& config);

  static inline Engine::Handle<XGPUInstManager> _instance;

  bool mPause = false;
  int mInstRef = 0;
  // The creator's.
  ReadyCallback mInitCallback;
  // Who waits for the settings; there is no list once their load is over.
  std::optional<Engine::Event<>> mAwaitingSetting{std::in_place};
  // In the order in which they were built.
  std::vector<uint32_t> mActiveRender;
  // By render id.
  std::vector<std::unique_ptr<GPUInstGroup>> mWorldArray;
  Engine::Handle<XGPUInstSetting> mGPUInstSetting;
  std::map<uint32_t, Engine::Event<bool, uint32_t>> mInitCallDict;
};

}  // namespace XFrameWork
