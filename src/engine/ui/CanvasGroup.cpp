/*
 * Finds the groups that apply to an object and spreads the news when that may have changed.
 * Announce marks the structure as changed and calls OnCanvasGroupChanged on the subtree, where a
 * canvas drops its collected content. Alpha needs no such call, as CanvasContent reads it at each
 * Refresh.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/script/Class.h"

namespace Engine {

std::vector<Handle<CanvasGroup>> CanvasGroup::Governing(const SceneObject& object) {
  std::vector<Handle<CanvasGroup>> groups = object.GetComponentsInParent<CanvasGroup>();
  std::erase_if(groups, [](const Handle<CanvasGroup>& group) { return !group->IsActive(); });
  // Inactive groups are gone by now, so they cannot end the chain. The group that ignores its
  // parents is itself kept: of A, B and C, with B ignoring, A and B remain.
  const auto last = std::ranges::find_if(groups, &CanvasGroup::IgnoresParentGroups);
  if (last != groups.end()) groups.erase(last + 1, groups.end());
  return groups;
}

void CanvasGroup::SetInteractable(bool interactable) {
  if (Change(mInteractable, interactable)) Announce();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  if (Change(mIgnoreParentGroups, ignore)) Announce();
}

void CanvasGroup::Announce() {
  GetRectTransform().MarkStructureChanged();
  TellSubtree(*Owner(), &UIComponent::OnCanvasGroupChanged);
}

void CanvasGroup::Describe(Class<CanvasGroup, UIComponent>& c) {
  c.Publish("Engine.CanvasGroup");
  c.Field<&CanvasGroup::mAlpha>("alpha", Stored);
  c.Field<&CanvasGroup::mInteractable>("interactable", Stored);
  c.Field<&CanvasGroup::mIgnoreParentGroups>("ignoreParentGroups", Stored);
  c.Field<&CanvasGroup::mBlocksRaycasts>("blocksRaycasts");
  c.Property<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>("alpha");
  c.Property<&CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable>("interactable");
  c.Property<&CanvasGroup::IgnoresParentGroups, &CanvasGroup::SetIgnoreParentGroups>("ignoreParentGroups");
}
ENGINE_CLASS(CanvasGroup);

}  // namespace Engine
