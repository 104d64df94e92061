/*
 * Answers layout questions about its object with fixed numbers, and asks for a new layout when one
 * of them changes or when it is enabled or disabled.
 */
#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

// Sizes given by hand, which override those of the object's image or text. -1 leaves one unset.
class LayoutElement : public UIComponent, public ILayoutElement {
 public:
  float MinSize(Axis axis) const { return axis == kAxisX ? mMinWidth : mMinHeight; }
  float PreferredSize(Axis axis) const { return axis == kAxisX ? mPreferredWidth : mPreferredHeight; }
  float FlexibleSize(Axis axis) const { return axis == kAxisX ? mFlexibleWidth : mFlexibleHeight; }
  void SetMinSize(Axis axis, float size) { Set(axis == kAxisX ? mMinWidth : mMinHeight, size); }
  void SetPreferredSize(Axis axis, float size) {
    Set(axis == kAxisX ? mPreferredWidth : mPreferredHeight, size);
  }
  void SetFlexibleSize(Axis axis, float share) {
    Set(axis == kAxisX ? mFlexibleWidth : mFlexibleHeight, share);
  }

  // Whether the group above passes its object over.
  bool IgnoresLayout() const { return mIgnoreLayout; }
  void SetIgnoreLayout(bool ignore) { Set(mIgnoreLayout, ignore); }
  int LayoutPriority() const override { return mPriority; }
  void SetLayoutPriority(int priority) { Set(mPriority, priority); }

  // Unset values go out as -1, which Layout::Measure skips, so with only a preferred width of 200
  // the object's other components still answer for the rest.
  LayoutSizes Measure(Axis axis) override { return {MinSize(axis), PreferredSize(axis), FlexibleSize(axis)}; }

  void OnEnable() override { MarkForLayout(); }
  // Once disabled it is no longer measured and its ignore flag no longer counts, so the groups
  // above have to place the object anew.
  void OnDisable() override { Layout::MarkForRebuild(GetRectTransform()); }

  static void Describe(Class<LayoutElement, UIComponent>& c);

 private:
  template <class T>
  void Set(T& field, T value) {
    if (Change(field, value)) MarkForLayout();
  }

  float mMinWidth = -1;
  float mMinHeight = -1;
  float mPreferredWidth = -1;
  float mPreferredHeight = -1;
  float mFlexibleWidth = -1;
  float mFlexibleHeight = -1;
  // One above the default of ILayoutElement, so its values win even when they are smaller.
  int mPriority = 1;
  bool mIgnoreLayout = false;
};

}  // namespace Engine
