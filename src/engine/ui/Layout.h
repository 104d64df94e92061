#pragma once

#include "engine/ui/UIComponent.h"

namespace Engine {

// What something wants along one axis. A negative value leaves the answer to others.
struct LayoutSizes {
  float min = -1;
  float preferred = -1;
  // Its share of the space that is left over.
  float flexible = -1;
};

// A component that has wishes for the size of its object. It answers on demand, at any time; a height may
// depend on the present width.
class ILayoutElement {
 public:
  virtual LayoutSizes Measure(Axis axis) = 0;
  // Among the components of one object the highest priority answers, and among equals the largest value.
  virtual int LayoutPriority() const { return 0; }

 protected:
  ~ILayoutElement() = default;
};

// A component that sets rectangles. All horizontal steps of a rebuild come before the vertical ones.
class ILayoutController {
 public:
  virtual void SetLayout(Axis axis) = 0;
  // False for one that sizes its own object, which runs first.
  virtual bool ControlsChildren() const = 0;

 protected:
  ~ILayoutController() = default;
};

// Where something sits in a larger space.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// 0, 0.5 or 1, from the left or from the top.
float AlignmentShare(Alignment alignment, Axis axis);

class Layout {
 public:
  // What the enabled elements of the object want together. Nothing is negative, and the preferred size is at
  // least the minimum.
  static LayoutSizes Measure(const RectTransform& rect, Axis axis);
  static float PreferredSize(const RectTransform& rect, Axis axis) { return Measure(rect, axis).preferred; }

  // Whether an enabled component of the object places its children.
  static bool HasGroup(const RectTransform& rect);
  // Has the next canvas update lay out the rectangle, from the topmost group that it takes part in.
  static void MarkForRebuild(RectTransform& rect);
  // Lays out everything from the rectangle down.
  static void RebuildNow(RectTransform& rect);

  static void Describe(Class<Layout>& c);

 private:
  friend class CanvasUpdates;

  // Goes down only as far as there are groups: what lies beyond them asks for itself when it is resized.
  static void RebuildGroups(RectTransform& root);
};

}  // namespace Engine
