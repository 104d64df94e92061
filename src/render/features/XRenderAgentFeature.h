#pragma once

#include "engine/gfx/Pipeline.h"

namespace XFrameWork {

// Lets other code record commands into a pass of every base camera.
class XRenderAgentFeature final : public Engine::RenderFeature {
 public:
  using DrawCallback = Engine::Callback<void(const std::shared_ptr<Engine::CommandBuffer>&)>;

  // Does not switch the feature on. A callback that is there already is an ArgumentError. The tag names its
  // commands for graphics debuggers.
  void AddCallback(DrawCallback callback, std::string tag);
  // Switches the feature off when no callback is left.
  void RemoveCallback(const DrawCallback& callback);

  void Create() override;
  void AddPasses(Engine::RenderContext& context) override;

  static void Describe(Engine::Class<XRenderAgentFeature, Engine::RenderFeature>& c);

  int renderPassEvent = Engine::PassEvent::kBeforeRendering;

 private:
  class RenderAgentPass;

  std::shared_ptr<RenderAgentPass> m_RenderPass;
};

}  // namespace XFrameWork
