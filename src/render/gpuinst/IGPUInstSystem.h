#pragma once

namespace XFrameWork {

class GPUInstWorld;

// A stage of a world's step. The world owns it.
class IGPUInstSystem {
 public:
  virtual ~IGPUInstSystem() = default;

  virtual void Init(GPUInstWorld& world) = 0;
  virtual void Update() = 0;
  virtual void Reset() {}
  virtual void Uninit() {}
};

// For a system that follows its world's pause and resumption.
class IGPUInstActivable {
 public:
  virtual void OnSetActive(bool active) = 0;

 protected:
  ~IGPUInstActivable() = default;
};

}  // namespace XFrameWork
