/*
 * Combines the wishes of an object's components into sizes, and runs the controllers that set
 * rectangles. MarkForRebuild climbs to the topmost connected group and queues it with
 * CanvasUpdates. RebuildGroups and RebuildNow collect the controllers below a root and finish the
 * horizontal axis before the vertical one, because a height may depend on the width. Measure keeps
 * no results, so it reflects the sizes of the moment.
 */
#include "engine/ui/Layout.h"

#include "engine/script/Class.h"
#include "engine/ui/CanvasUpdates.h"

namespace Engine {
namespace {

// Groups stops below an object that has no group; Everything goes on through all active children.
enum class Reach { Groups, Everything };

// By index, since `visit` may add components.
template <class T, class Visit>
void ForEachEnabled(const RectTransform& rect, Visit visit) {
  const Handle<SceneObject> object = rect.GetSceneObject();
  for (size_t i = 1; object && i < object->ComponentsInPlace().size(); ++i) {
    Component* const component = object->ComponentsInPlace()[i];
    if (!component->IsActiveAndEnabled()) continue;
    if (T* match = dynamic_cast<T*>(component)) visit(*match);
  }
}

template <class Visit>
void ForEachActiveChild(const Transform& parent, Visit visit) {
  for (size_t i = 0; i < parent.ChildrenInPlace().size(); ++i) {
    RectTransform* const child = RectTransform::Of(parent.ChildrenInPlace()[i]);
    if (child && child->IsOnActiveObject()) visit(*child);
  }
}

// The answer to one of the three questions so far.
struct Claim {
  void Offer(float offered, int offeredPriority) {
    // A negative offer leaves the priority alone, so a lower one can still answer. After 50 at
    // priority 0, an offer of 30 at priority 1 replaces it although it is smaller; a further 40 at
    // priority 1 then wins as the larger of equals.
    if (offered < 0 || offeredPriority < priority) return;
    value = offeredPriority > priority ? offered : std::max(value, offered);
    priority = offeredPriority;
  }

  float value = 0;
  // The lowest possible priority lets any first offer that is not negative through; with none, the
  // value stays 0.
  int priority = INT_MIN;
};

// The controllers of a subtree, parents first, and on one object those for the object itself first.
class Controllers {
 public:
  Controllers(RectTransform& root, Reach reach) { Collect(root, reach); }

  // Whatever sizes itself does so beforehand as well, deepest first, so that its group places it by that
  // size.
  void Run() {
    for (Axis axis : kAxes) {
      // The entries list parents first, so going backwards starts with the deepest.
      for (auto entry = mEntries.rbegin(); entry != mEntries.rend(); ++entry) {
        if (entry->sizesMember) Run(*entry, axis);
      }
      // This runs the self-sizing members a second time, now after the group that placed them.
      for (const Entry& entry : mEntries) Run(entry, axis);
    }
  }

 private:
  struct Entry {
    Component* component;
    ILayoutController* controller;
    bool sizesMember;
  };

  static void Run(const Entry& entry, Axis axis) {
    // Checked again here, since a controller that ran earlier may have disabled this one.
    if (entry.component->IsActiveAndEnabled()) entry.controller->SetLayout(axis);
  }

  void Collect(RectTransform& rect, Reach reach, bool isMember = false) {
    const size_t first = mEntries.size();
    bool hasGroup = false;
    ForEachEnabled<ILayoutController>(rect, [&](ILayoutController& controller) {
      const bool isGroup = controller.ControlsChildren();
      hasGroup |= isGroup;
      // Groups go to the end and self-sizing controllers to where this object's entries begin,
      // after those of its parents. The children are collected later, so `first` stays valid.
      mEntries.insert(isGroup ? mEntries.end() : mEntries.begin() + first,
                      {dynamic_cast<Component*>(&controller), &controller, isMember && !isGroup});
    });
    if (hasGroup || reach == Reach::Everything)
      ForEachActiveChild(rect, [&](RectTransform& child) { Collect(child, reach, hasGroup); });
  }

  std::vector<Entry> mEntries;
};

}  // namespace

float AlignmentShare(Alignment alignment, Axis axis) {
  const int index = static_cast<int>(alignment);
  // Relies on the enum listing three per row: MiddleRight is 5, so 5 % 3 = 2 gives 1 horizontally
  // and 5 / 3 = 1 gives 0.5 vertically.
  return static_cast<float>(axis == kAxisX ? index % 3 : index / 3) * 0.5f;
}

LayoutSizes Layout::Measure(const RectTransform& rect, Axis axis) {
  Claim min, preferred, flexible;
  ForEachEnabled<ILayoutElement>(rect, [&](ILayoutElement& element) {
    const int priority = element.LayoutPriority();
    const LayoutSizes sizes = element.Measure(axis);
    min.Offer(sizes.min, priority);
    preferred.Offer(sizes.preferred, priority);
    flexible.Offer(sizes.flexible, priority);
  });
  // A minimum of 80 with a preferred size of 50 gives a preferred size of 80.
  return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool Layout::HasGroup(const RectTransform& rect) {
  bool found = false;
  ForEachEnabled<ILayoutController>(
      rect, [&](ILayoutController& controller) { found |= controller.ControlsChildren(); });
  return found;
}

void Layout::MarkForRebuild(RectTransform& rect) {
  if (!rect.IsOnActiveObject()) return;
  RectTransform* root = &rect;
  // A change in one member can alter the size of each group around it, so the climb goes on until
  // a parent has no enabled group. A rectangle without a group above it is its own root.
  while (RectTransform* parent = RectTransform::Of(root->Parent().Get())) {
    if (!HasGroup(*parent)) break;
    root = parent;
  }
  CanvasUpdates::RequestLayout(*root);
}

void Layout::RebuildNow(RectTransform& rect) { Controllers(rect, Reach::Everything).Run(); }
void Layout::RebuildGroups(RectTransform& root) { Controllers(root, Reach::Groups).Run(); }

void Layout::Describe(Class<Layout>& c) {
  c.Publish("Engine.Layout");
  c.Method<[](RectTransform& rect) { return PreferredSize(rect, kAxisX); }>("GetPreferredWidth");
  c.Method<[](RectTransform& rect) { return PreferredSize(rect, kAxisY); }>("GetPreferredHeight");
  c.Method<&Layout::MarkForRebuild>("MarkForRebuild");
  c.Method<&Layout::RebuildNow>("RebuildNow");
}
ENGINE_CLASS(Layout);
ENGINE_ENUM(Alignment, "Engine.Alignment", UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
            MiddleRight, LowerLeft, LowerCenter, LowerRight);

}  // namespace Engine
