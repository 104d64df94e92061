#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

// Fades, locks or lets the pointer through everything on its object and below it.
class CanvasGroup : public UIComponent, public IRaycastFilter {
 public:
  // The groups that govern an object, nearest first.
  static std::vector<Handle<CanvasGroup>> Governing(const SceneObject& object);

  float Alpha() const { return mAlpha; }
  void SetAlpha(float alpha) { mAlpha = Clamp01(alpha); }
  bool IsInteractable() const { return mInteractable; }
  void SetInteractable(bool interactable);
  void SetBlocksRaycasts(bool blocks) { mBlocksRaycasts = blocks; }
  bool IgnoresParentGroups() const { return mIgnoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore);

  bool IsRaycastLocationValid(Vector2, const Handle<Camera>&) const override { return mBlocksRaycasts; }

  void OnEnable() override { Announce(); }
  void OnDisable() override { Announce(); }

  static void Describe(Class<CanvasGroup, UIComponent>& c);

 private:
  void Announce();

  float mAlpha = 1;
  bool mInteractable = true;
  bool mBlocksRaycasts = true;
  bool mIgnoreParentGroups = false;
};

}  // namespace Engine
