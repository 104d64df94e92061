#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/Padding.h"

namespace Engine {

// Places the children of its object. Those that are inactive, or ignore layout, are passed over.
class LayoutGroup : public UIComponent, public ILayoutElement, public ILayoutController {
 public:
  const Padding& GetPadding() const { return *SharedPadding(); }
  // The group's own record, which stays the same one.
  const std::shared_ptr<Padding>& SharedPadding() const;
  void SetPadding(const Padding& padding);
  Alignment ChildAlignment() const { return mChildAlignment; }
  void SetChildAlignment(Alignment alignment) { Set(mChildAlignment, alignment); }
  // The gap between neighbours along the axis.
  virtual float SpacingAlong(Axis axis) const = 0;

  bool ControlsChildren() const override { return true; }

  void OnEnable() override { MarkForLayout(); }
  void OnDisable() override { Layout::MarkForRebuild(GetRectTransform()); }
  void OnChildrenChanged() override { MarkForLayout(); }
  void OnRectChanged() override { MarkForLayout(); }

  static void Describe(Class<LayoutGroup, UIComponent>& c);

 protected:
  LayoutGroup() = default;

  template <class T>
  void Set(T& field, T value) {
    if (Change(field, value)) MarkForLayout();
  }
  std::vector<Handle<RectTransform>> Members() const;
  // Where something of that length starts, from the left or the top, by padding and alignment.
  float AlignedStart(Axis axis, float length) const;
  static void PlaceMember(RectTransform& member, Axis axis, float start, float size);

 private:
  mutable std::shared_ptr<Padding> mPadding;
  Alignment mChildAlignment = Alignment::UpperLeft;
};

}  // namespace Engine
