#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

// The stages of a canvas update, in their order.
enum class CanvasStage { PreLayout, Layout, PostLayout, PreRender, LatePreRender };

// The base of the UI's components. It gives its object a rectangle transform.
class UIComponent : public Component {
 public:
  virtual bool IsActive() const { return IsActiveAndEnabled(); }
  // Throws once the component is destroyed.
  RectTransform& GetRectTransform() const;

  // An override calls this first.
  void OnCreate() override { GetRectTransform(); }
  // The size or the pivot of its rectangle is new. These three reach every component of an active object.
  virtual void OnRectChanged() {}
  // A canvas on its object or above it was switched on or off, or sorts differently.
  virtual void OnCanvasChanged() {}
  // A canvas group on its object or above it has changed in something other than its alpha.
  virtual void OnCanvasGroupChanged() {}

  // For a component that has asked CanvasUpdates for a rebuild: once for each stage of that kind.
  virtual void Rebuild(CanvasStage) {}
  virtual void LayoutComplete() {}
  virtual void GraphicUpdateComplete() {}

  // Gives the news to the UI components of one object, or of all the active ones from there down.
  static void Tell(SceneObject& object, void (UIComponent::*news)());
  static void TellSubtree(SceneObject& object, void (UIComponent::*news)());

  // Has the next canvas update lay out its rectangle, if it is active.
  void MarkForLayout();

  static void Describe(Class<UIComponent, Component>& c);

 protected:
  UIComponent() = default;

 private:
  friend class CanvasUpdates;

  bool mAwaitsLayoutRebuild = false;
  bool mAwaitsGraphicRebuild = false;
};

// For setters: stores the value, and tells whether it was a new one.
template <class T>
bool Change(T& field, const std::type_identity_t<T>& value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace Engine
