#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class CanvasGroup;
class MaskableGraphic;

// The graphics that one sorting canvas draws, in their order, with the masks and groups that govern them.
class CanvasContent {
 public:
  struct Entry {
    Handle<Graphic> graphic;
    // The same one, or null.
    MaskableGraphic* maskable;
    RectTransform* rect;
    // The nearest one.
    Canvas* canvas;
    // Indexes, or -1 for none.
    int mask;
    int group;
  };

  explicit CanvasContent(Canvas& owner) : mOwner(owner) {}

  void Invalidate() { mStructureVersion.reset(); }
  // Walks the hierarchy again if it has changed, and reads the groups' alphas.
  void Refresh();
  // Tells the graphics what their masks leave of them.
  void Clip();

  const std::vector<Entry>& Entries() const { return mEntries; }
  float AlphaOf(const Entry& entry) const { return entry.group < 0 ? 1 : mGroups[entry.group].alpha; }

 private:
  struct Context {
    Canvas* canvas;
    int mask;
    int group;
  };
  struct Mask {
    RectTransform* rect;
    int parent;
    Rect common;
  };
  struct Group {
    CanvasGroup* group;
    int parent;
    float alpha;
  };

  void Collect();
  void CollectFrom(const Transform& transform, Context context);
  // False for an object that, with all below it, is not drawn here.
  bool AddObject(RectTransform& rect, const SceneObject& object, Context& context);
  int AddGroup(CanvasGroup& group, int parent);
  void MeasureMasks();
  void ClipEntry(MaskableGraphic& graphic, uint32_t worldVersion, std::optional<Rect> rect);

  Canvas& mOwner;
  std::optional<uint32_t> mStructureVersion;
  std::vector<Entry> mEntries;
  std::vector<Mask> mMasks;
  std::vector<Group> mGroups;
};

}  // namespace Engine
