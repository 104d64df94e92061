#pragma once

#include "engine/ui/RectTransform.h"
#include "ui/pool/XSimplePool.h"
#include "ui/scroll/XUITraceScroll.h"

namespace XFrameWork {

class XUITraceItem;

// The item window of a trace scroll area: equally spaced items along its axis, of which only those near the
// view exist. It follows the area's position, possibly at another speed, and recycles items through a pool.
// It needs the children "ItemTemplate" and "ItemRoot" when it is created; the pool is "ItemPool".
class XUITraceView : public Engine::Component {
 public:
  using Item = Engine::Handle<Engine::RectTransform>;
  // The item, its data index, always 0, and whether the draw was asked for by DrawItemByDataPos.
  using OnItemDraw = Engine::Callback<void(Item item, int dataPos, int from, bool bReset)>;

  static inline std::string ITEM_TEMPLATE_NAME = "ItemTemplate";
  static inline std::string ITEM_ROOT_NAME = "ItemRoot";
  static inline std::string ITEM_POOL_NAME = "ItemPool";

  bool IsViewValid() const { return mItemTemplate && mItemRoot && mItemRootTrans; }
  // Follows the scroll area's position: moves, and draws the items that came into the window.
  void UpdateView();
  void SetItemPos(Engine::RectTransform& item, int index) const;
  // Each says whether it did something.
  bool InsertLineFromTail();
  bool RemoveLineFromTail();
  bool InsertLineFromHead();
  bool RemoveLineFromHead();
  // The window of indexes at the present position, with one spare item on each side: head inclusive, tail
  // exclusive. An empty window has tail = head.
  std::pair<int, int> CalcVisibleItem() const;
  // The scroll position that brings the index to the start.
  Engine::Vector2 GetItemViewPos(int index) const;
  // The content's length as y.
  Engine::Vector2 CalcLimitSize() const;
  Item GetItemByDataPos(int index) const;
  void DrawAllItems();
  void DrawItemByDataPos(int index);
  void ReturnUnusedItem(Engine::RectTransform& item);

  int DataCount() const { return mDataCount; }
  void SetDataCount(int count) { mDataCount = count; }
  int DataHead() const { return mDataHead; }
  int DataTail() const { return mDataTail; }

  void OnCreate() override { Initialize(3); }

  static void Describe(Engine::Class<XUITraceView, Engine::Component>& c);

  Engine::Handle<XUITraceScroll> traceScroll;
  // In pixels.
  int mItemWidth = 0;
  int mItemHeight = 0;
  int mItemSpace = 0;
  bool bEnableSpeedRate = false;
  // A factor on the scroll position.
  float mSpeedRate = 1;
  // Where item 0 lies.
  Engine::Vector2 mInitPos;
  Engine::Vector2 mCurrentPos;
  UITraceDirection uiTraceDirection = UITraceDirection::TOPORRIGHT;
  // Kept for the scripts; the view does not use it.
  int viewCount = 0;
  OnItemDraw onItemDraw;

 private:
  void Initialize(int poolSize);
  void Anchor();
  void SetUpPool(int poolSize);
  Engine::RectTransform& RectTrans();
  Engine::Axis ScrollAxis() const;
  // Item height or width, and the gap. Sums and products of them are doubles, which no int overflows.
  double Pitch() const;
  float DirectionSign() const { return uiTraceDirection == UITraceDirection::LEFTORBOTTOM ? 1.f : -1.f; }

  // The window's edits, which the scripts' and the view's own calls share.
  bool RemoveFromHead();
  bool InsertAtHead();
  bool InsertAtTail();
  bool RemoveFromTail();
  void MoveEnds(int head, int tail, uint32_t generation);
  void RedrawAll(int head, int tail, uint32_t generation);
  bool IsCurrent(uint32_t generation) const { return generation == mGeneration && !IsDestroyed(); }

  // A pool's copy as a child of the item root, or none when the pool gives none or the root is full.
  Item MakeItem();
  int ChildCount() const;
  // Empty outside the children, or for a child that is no rectangle.
  Item ChildAt(int64_t childIndex) const;
  Engine::Handle<XUITraceItem> DrawItem(Engine::RectTransform& item, int index, bool reset);
  void DrawAndPlace(Engine::RectTransform& item, int index);

  Engine::Handle<Engine::SceneObject> mItemRoot;
  Engine::Handle<Engine::SceneObject> mItemTemplate;
  Engine::Handle<Engine::Transform> mItemRootTrans;
  Engine::Handle<Engine::RectTransform> mRectTrans;
  Engine::Handle<XSimplePool> mSimplePool;
  // Child k of the item root shows index mDataHead + k.
  int mDataHead = 0;
  int mDataTail = 0;
  int mDataCount = 0;
  // Changes with every edit of the window, so that work a script's handler has overtaken stops.
  uint32_t mGeneration = 0;
};

}  // namespace XFrameWork
