#pragma once

#include "engine/gfx/Pipeline.h"

namespace XFrameWork {

// A feature that works through shader values: it publishes them when it is switched on, and withdraws them
// when it is switched off.
class ScreenFeature : public Engine::RenderFeature {
 public:
  void SetActive(bool active) final;
  // Publishes or withdraws again, after a change of values.
  void OnRefresh() { IsActive() ? Publish() : Withdraw(); }
  void Dispose() final { SetActive(false); }

 protected:
  // Takes the switch as it stands for the last one seen, and enters the render manager's registry.
  void Register(const std::string& name);

 private:
  virtual void Publish() = 0;
  virtual void Withdraw() = 0;

  bool _lastActive = false;
};

// One whose values go into the uber material, which it learns of from the first camera that draws.
class UberFeature : public ScreenFeature {
 public:
  void AddPasses(Engine::RenderContext& context) final;

 protected:
  Engine::Handle<Engine::Material> _material;
};

}  // namespace XFrameWork
