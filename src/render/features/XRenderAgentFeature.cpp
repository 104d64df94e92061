/*
 * Runs registered callbacks inside one render pass, where they record commands. Create makes the
 * pass and has to come before callbacks are added or removed. AddPasses enqueues it for base
 * cameras while the list has entries; Execute then hands the callbacks one shared command buffer,
 * in the order they were added, and submits it once.
 */
#include "render/features/XRenderAgentFeature.h"

#include "engine/script/Class.h"
#include "render/XRenderManager.h"

namespace XFrameWork {

using namespace Engine;

class XRenderAgentFeature::RenderAgentPass final : public RenderPass {
 public:
  struct Action {
    DrawCallback callback;
    std::string tag;
  };
  using Actions = std::vector<Action>;
  using RenderPass::RenderPass;

  void Execute(RenderContext& context) override {
    const std::shared_ptr<CommandBuffer> buffer = CommandBuffer::Get();
    // The copied pointer keeps this list alive while a callback replaces it. One that is added
    // during the loop first runs at the next execution, and one that is removed still runs in this
    // one.
    for (const auto snapshot = actions; const Action& action : *snapshot) {
      // The scope ends with each turn of the loop, so a tag covers the commands of its own
      // callback.
      const CommandBuffer::Scope scope(*buffer, action.tag);
      action.callback(buffer);
    }
    context.Execute(*buffer);
  }

  // Replaced on every change, so that a callback may add and remove.
  std::shared_ptr<const Actions> actions = std::make_shared<Actions>();
};

void XRenderAgentFeature::Create() {
  m_RenderPass = std::make_shared<RenderAgentPass>(renderPassEvent);
  XRenderManager::AddRendererFeature(Name(), this);
}

void XRenderAgentFeature::AddPasses(RenderContext& context) {
  if (context.IsBaseCamera() && !m_RenderPass->actions->empty()) context.Enqueue(m_RenderPass);
}

void XRenderAgentFeature::AddCallback(DrawCallback callback, std::string tag) {
  RenderAgentPass::Actions actions = *Require(m_RenderPass, "the agent's pass").actions;
  // The test comes before any change, so a rejected callback leaves the list as it was.
  if (std::ranges::count(actions, callback, &RenderAgentPass::Action::callback) > 0)
    throw ArgumentError("callback", Concat("is registered with ", Name(), " already"));
  actions.push_back({std::move(callback), std::move(tag)});
  m_RenderPass->actions = std::make_shared<RenderAgentPass::Actions>(std::move(actions));
}

void XRenderAgentFeature::RemoveCallback(const DrawCallback& callback) {
  RenderAgentPass::Actions actions = *Require(m_RenderPass, "the agent's pass").actions;
  std::erase_if(actions, [&](const RenderAgentPass::Action& action) { return action.callback == callback; });
  // This also holds when the callback was unknown and the list was empty before.
  if (actions.empty()) SetActive(false);
  m_RenderPass->actions = std::make_shared<RenderAgentPass::Actions>(std::move(actions));
}

void XRenderAgentFeature::Describe(Class<XRenderAgentFeature, RenderFeature>& c) {
  c.Field<&XRenderAgentFeature::renderPassEvent>("renderPassEvent", Stored);
}
ENGINE_CLASS(XRenderAgentFeature);

}  // namespace XFrameWork
