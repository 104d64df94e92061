#pragma once

#include "render/gpuinst/XGPUInstConfig.h"

namespace XFrameWork {

// What a world and a group of worlds have in common.
class GPUInstWorldBase {
 public:
  GPUInstWorldBase() = default;
  GPUInstWorldBase(const GPUInstWorldBase&) = delete;
  virtual ~GPUInstWorldBase() = default;

  virtual void Init(const Engine::Handle<XGPUInstConfig>& config) = 0;
  // The step of a frame.
  virtual void Update() = 0;
  // Empties it for reuse, without releasing the ids. An override calls this one too.
  virtual void Reset() {
    mIsPause = false;
    mIsActive = true;
  }
  // Ends its drawing.
  virtual void Uninit() = 0;
  // Gives the id of a new entity, all of whose values are the defaults.
  virtual int Create() = 0;
  virtual void Remove(int eid) = 0;
  // Removes an entity that lives on elsewhere, and so keeps its id.
  virtual void ExRemove(int eid) = 0;
  virtual void OnActive(bool active) = 0;

  bool IsActive() const { return mIsActive && !mIsPause; }
  void Pause(bool pause) {
    if (std::exchange(mIsPause, pause) != pause && mIsActive) OnActive(!pause);
  }
  void SetActive(bool active) {
    if (std::exchange(mIsActive, active) != active) OnActive(active);
  }

  Engine::Handle<XGPUInstConfig> Config;

 private:
  bool mIsPause = false;
  bool mIsActive = true;
};

}  // namespace XFrameWork
