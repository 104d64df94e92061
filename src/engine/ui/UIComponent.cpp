/*
 * Gives UI components their rectangle transform and carries news to them, over one object or a
 * whole active subtree. The news is a pointer to a member function, so one walk serves every kind
 * of notice.
 */
#include "engine/ui/UIComponent.h"

#include "engine/base/Log.h"
#include "engine/script/Class.h"
#include "engine/ui/Layout.h"

namespace Engine {

RectTransform& UIComponent::GetRectTransform() const {
  return RectTransform::Ensure(Require(Owner(), "the UI component's object"));
}

// Both walk by index, since a listener may add or remove things.
void UIComponent::Tell(SceneObject& object, void (UIComponent::*news)()) {
  // The component at index 0 is passed over. The size is read again on each pass, as are the
  // children below.
  for (size_t i = 1; i < object.ComponentsInPlace().size(); ++i) {
    auto* const listener = dynamic_cast<UIComponent*>(object.ComponentsInPlace()[i]);
    if (listener && listener->IsCreated()) Guarded([&] { (listener->*news)(); });
  }
}

void UIComponent::TellSubtree(SceneObject& object, void (UIComponent::*news)()) {
  // An inactive object ends its branch, so nothing under it is told either.
  if (!object.IsActiveInHierarchy()) return;
  Tell(object, news);
  const Handle<Transform> transform = object.GetTransform();
  // The handle is tested on each pass, because a listener may have destroyed the object meanwhile.
  for (int i = 0; transform && i < transform->ChildCount(); ++i)
    TellSubtree(*transform->GetChild(i)->GetSceneObject(), news);
}

void UIComponent::MarkForLayout() {
  if (IsActive()) Layout::MarkForRebuild(GetRectTransform());
}

void UIComponent::Describe(Class<UIComponent, Component>& c) {
  c.Publish("Engine.UIComponent");
  c.Method<&UIComponent::IsActive>("IsActive");
  c.Property<[](UIComponent& self) { return &self.GetRectTransform(); }>("rectTransform");
}
ENGINE_CLASS(UIComponent);
ENGINE_ENUM(CanvasStage, "Engine.CanvasStage", PreLayout, Layout, PostLayout, PreRender, LatePreRender);

}  // namespace Engine
