#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Places the children in one row or one column.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return mSpacing; }
  void SetSpacing(float spacing) { Set(mSpacing, spacing); }
  float SpacingAlong(Axis axis) const override { return axis == mAxis ? mSpacing : 0; }
  // Whether the group sizes the children by their wishes. If not, they keep their sizes.
  bool ControlsChildSize(Axis axis) const { return axis == kAxisX ? mControlWidth : mControlHeight; }
  void SetControlsChildSize(Axis axis, bool on) { Set(axis == kAxisX ? mControlWidth : mControlHeight, on); }
  // Whether every child takes a share of the space that is left over.
  bool ForcesExpansion(Axis axis) const { return axis == kAxisX ? mExpandWidth : mExpandHeight; }
  void SetForcesExpansion(Axis axis, bool on) { Set(axis == kAxisX ? mExpandWidth : mExpandHeight, on); }

  LayoutSizes Measure(Axis axis) override;
  void SetLayout(Axis axis) override;

  static void Describe(Class<LinearLayoutGroup, LayoutGroup>& c);

 protected:
  explicit LinearLayoutGroup(Axis axis) : mAxis(axis) {}

 private:
  struct Member {
    Handle<RectTransform> rect;
    LayoutSizes sizes;
  };

  std::vector<Member> MeasureMembers(Axis axis) const;
  LayoutSizes Total(const std::vector<Member>& members, Axis axis) const;
  void PlaceAlong(const std::vector<Member>& members);
  void PlaceAcross(const std::vector<Member>& members);
  void PlaceInCell(const Member& member, Axis axis, float start, float length);

  Axis mAxis;
  float mSpacing = 0;
  bool mControlWidth = true;
  bool mControlHeight = true;
  bool mExpandWidth = false;
  bool mExpandHeight = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(kAxisX) {}
  static void Describe(Class<HorizontalLayoutGroup, LinearLayoutGroup>& c);
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(kAxisY) {}
  static void Describe(Class<VerticalLayoutGroup, LinearLayoutGroup>& c);
};

}  // namespace Engine
