/*
 * Keeps a row of item objects matched to a scroll position. UpdateView reads the position from the
 * scroll area, shifts the view's own rectangle by it and has CalcVisibleItem turn it into a range
 * of indexes. MoveEnds then edits the ends of the old range, or RedrawAll fills a new one when the
 * two do not overlap. An item that enters goes to the script's onItemDraw and then gets its place.
 * Because that handler may call back into the view, mGeneration tells a running loop when to stop.
 */
#include "ui/scroll/XUITraceView.h"

#include "core/log/XLog.h"
#include "engine/script/Class.h"
#include "ui/scroll/ItemViews.h"
#include "ui/scroll/XUITraceItem.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// A window edge from a count of pitches. NaN and what lies outside give the nearer end.
int WholeIn(double value, int low, int high) {
  if (!(value > low)) return low;
  // Both bounds are tested before the cast, since converting a double that no int can hold is
  // undefined.
  return value < high ? static_cast<int>(value) : high;
}

}  // namespace

// Both children must be there. If one is missing, this returns before Anchor sets mItemRootTrans,
// so IsViewValid stays false and UpdateView does nothing.
void XUITraceView::Initialize(int poolSize) {
  const Handle<Transform> itemTemplate = GetTransform()->Find(ITEM_TEMPLATE_NAME);
  if (!itemTemplate) return XLog::LogError("trace view item template is null");
  mItemTemplate = itemTemplate->GetSceneObject();
  const Handle<Transform> itemRoot = GetTransform()->Find(ITEM_ROOT_NAME);
  if (!itemRoot) return XLog::LogError("trace view item root is null");
  mItemRoot = itemRoot->GetSceneObject();
  mItemTemplate->SetActive(false);
  Anchor();
  SetUpPool(poolSize);
}

// Everything starts at the edge that the items run from: 0 on the axis runs up or right, 1 down or left.
void XUITraceView::Anchor() {
  // Axis and direction are read here once, at creation, so a view of a horizontal area needs
  // traceScroll set by then; without it ScrollAxis gives y.
  const Axis axis = ScrollAxis();
  const float edge = uiTraceDirection == UITraceDirection::LEFTORBOTTOM ? 1.f : 0.f;
  Vector2 anchor(0.5f);
  anchor[axis] = edge;
  RectTrans().SetAnchors(anchor, anchor);
  RectTrans().SetPivot(anchor);
  for (SceneObject* part : {mItemRoot.Get(), mItemTemplate.Get()}) {
    RectTransform& rect = RectTransform::Ensure(*part);
    Vector2 min = rect.AnchorMin(), max = rect.AnchorMax(), pivot = rect.Pivot();
    // Only the scroll axis is pinned to the edge; across it the parts keep their own anchors and
    // pivot.
    min[axis] = max[axis] = pivot[axis] = edge;
    rect.SetAnchors(min, max);
    rect.SetPivot(pivot);
  }
  // Ensure may have given the root a new transform.
  mItemRootTrans = mItemRoot->GetTransform();
  RectTransform::Ensure(*mItemRoot).SetAnchoredPosition({});
  RectTrans().SetAnchoredPosition({});
}

void XUITraceView::SetUpPool(int poolSize) {
  Handle<Transform> child = GetTransform()->Find(ITEM_POOL_NAME);
  if (!child) {
    const Handle<SceneObject> object = SceneObject::New(ITEM_POOL_NAME, GetTransform());
    child = object->GetTransform();
    child->SetAsFirstSibling();
    child->SetLocalPosition({});
    child->SetLocalScale(Vector3(1));
    object->AddComponent<XSimplePool>();
    object->SetActive(false);
  }
  mSimplePool = child->GetSceneObject()->GetOrAddComponent<XSimplePool>();
  mSimplePool->itemTemplate = mItemTemplate;
  mSimplePool->poolInitSize = poolSize;
  mSimplePool->InitPool();
}

RectTransform& XUITraceView::RectTrans() {
  if (!mRectTrans) mRectTrans = &RectTransform::Ensure(Require(GetSceneObject(), "the trace view's object"));
  return *mRectTrans;
}

Axis XUITraceView::ScrollAxis() const { return traceScroll ? traceScroll->ScrollAxis() : kAxisY; }

double XUITraceView::Pitch() const {
  return static_cast<double>(ScrollAxis() == kAxisX ? mItemWidth : mItemHeight) + mItemSpace;
}

Vector2 XUITraceView::GetItemViewPos(int index) const {
  Vector2 position;
  // With a height of 90 and a gap of 10 the pitch is 100, so index 3 gives 300 for LEFTORBOTTOM
  // and -300 for TOPORRIGHT.
  position[ScrollAxis()] = DirectionSign() * static_cast<float>(index * Pitch());
  return position;
}

Vector2 XUITraceView::CalcLimitSize() const {
  // No gap follows the last item: five items of 90 with gaps of 10 take 5 * 100 - 10 = 490.
  const double length = mDataCount * Pitch() - (mDataCount > 0 ? mItemSpace : 0);
  return {0, static_cast<float>(length)};
}

void XUITraceView::SetItemPos(RectTransform& item, int index) const {
  Vector2 offset;
  // The sign is the opposite of the one in GetItemViewPos: where that gives -300, the item lies at
  // +300 from mInitPos, and moving the view by -300 brings it to the start.
  offset[ScrollAxis()] = -DirectionSign() * static_cast<float>(index * Pitch());
  item.SetAnchoredPosition(mInitPos + offset);
}

// Without a pitch every item would lie on the first, so there is no window.
std::pair<int, int> XUITraceView::CalcVisibleItem() const {
  const Axis axis = ScrollAxis();
  const float pitch = static_cast<float>(Pitch());
  if (!(pitch > 0)) return {0, 0};
  // Scrolling on makes the offset grow from 0 in either direction. With a pitch of 100, an offset
  // of 250 and a view of 300, head is 2 - 1 = 1 and tail 5 + 1 = 6, so indexes 1 to 5 exist if the
  // data has them.
  float offset = (uiTraceDirection == UITraceDirection::LEFTORBOTTOM ? mCurrentPos - mInitPos
                                                                     : mInitPos - mCurrentPos)[axis];
  if (!(offset > 0)) offset = 0;
  const float length = traceScroll ? traceScroll->ViewLength() : 0;
  const int head = WholeIn(std::floor(offset / pitch) - 1.0, 0, INT_MAX);
  // The upper bound is never below head. If the data shrinks to 2 items while head is 4, tail
  // becomes 4 and the window is empty rather than reversed.
  const int tail = WholeIn(std::floor((offset + length) / pitch) + 1.0, head, std::max(head, mDataCount));
  return {head, tail};
}

void XUITraceView::UpdateView() {
  if (!IsViewValid() || !traceScroll) return;
  Vector2 position = traceScroll->CurrentPosition();
  if (bEnableSpeedRate) position *= mSpeedRate;
  mCurrentPos = position;
  RectTrans().SetAnchoredPosition(position);

  const auto [head, tail] = CalcVisibleItem();
  // The new number stops a loop further up the stack when a draw handler has called UpdateView.
  const uint32_t generation = ++mGeneration;
  // Going from 2..7 to 4..9 overlaps, and only indexes 7 and 8 are drawn. Going to 20..25 does
  // not, nor does leaving the empty window 0..0, so everything is drawn.
  if (mDataHead < tail && head < mDataTail) {
    MoveEnds(head, tail, generation);
  } else {
    RedrawAll(head, tail, generation);
  }
}

// Each loop also ends when its edit does nothing, as when the data has shrunk below the old window.
void XUITraceView::MoveEnds(int head, int tail, uint32_t generation) {
  // The windows overlap, so moving the head cannot run past the tail. Items given up at the head
  // go back to the pool before the tail asks for any.
  while (IsCurrent(generation) && mDataHead < head && RemoveFromHead()) {
  }
  while (IsCurrent(generation) && mDataHead > head && InsertAtHead()) {
  }
  while (IsCurrent(generation) && mDataTail < tail && InsertAtTail()) {
  }
  while (IsCurrent(generation) && mDataTail > tail && RemoveFromTail()) {
  }
}

void XUITraceView::RedrawAll(int head, int tail, uint32_t generation) {
  mDataHead = head;
  mDataTail = tail;
  for (int index = head; index < tail; ++index) {
    // Children already there are used again in order. With 3 of them and the window 10..15 they
    // become 10 to 12, and 13 and 14 are made.
    const Item item = index - head < ChildCount() ? ChildAt(index - head) : MakeItem();
    // When the pool runs dry, what has been drawn is the window.
    if (!item) {
      mDataTail = index;
      break;
    }
    DrawAndPlace(*item, index);
    if (!IsCurrent(generation)) return;
  }
  while (ChildCount() > mDataTail - mDataHead) {
    const Item last = ChildAt(ChildCount() - 1);
    if (!last) break;
    ReturnUnusedItem(*last);
  }
}

// The four public edits raise mGeneration, which stops a MoveEnds or RedrawAll whose handler
// called them. The private ones leave it alone, or MoveEnds would stop after its own first step.
bool XUITraceView::RemoveLineFromHead() {
  ++mGeneration;
  return RemoveFromHead();
}

bool XUITraceView::InsertLineFromHead() {
  ++mGeneration;
  return InsertAtHead();
}

bool XUITraceView::InsertLineFromTail() {
  ++mGeneration;
  return InsertAtTail();
}

bool XUITraceView::RemoveLineFromTail() {
  ++mGeneration;
  return RemoveFromTail();
}

bool XUITraceView::RemoveFromHead() {
  const Item first = ChildAt(0);
  if (!first || mDataHead >= mDataTail) return false;
  ReturnUnusedItem(*first);
  // With the first child gone the others move down one, so raising the head keeps child 0 on
  // mDataHead.
  ++mDataHead;
  return true;
}

bool XUITraceView::RemoveFromTail() {
  const Item last = ChildAt(ChildCount() - 1);
  if (!last || mDataHead >= mDataTail) return false;
  ReturnUnusedItem(*last);
  --mDataTail;
  return true;
}

bool XUITraceView::InsertAtHead() {
  if (mDataHead <= 0) return false;
  const Item item = MakeItem();
  if (!item) return false;
  item->SetAsFirstSibling();
  // The head is lowered before the call, so a handler that asks for the new index finds it as
  // child 0.
  DrawAndPlace(*item, --mDataHead);
  return true;
}

// The window grows before the draw, so that a handler that asks finds it as it is.
bool XUITraceView::InsertAtTail() {
  if (mDataTail >= mDataCount) return false;
  const Item item = MakeItem();
  if (!item) return false;
  item->SetAsLastSibling();
  DrawAndPlace(*item, mDataTail++);
  return true;
}

XUITraceView::Item XUITraceView::MakeItem() {
  const bool hasRoom = mItemRootTrans && mItemRootTrans->ChildCount() < XSimplePool::kMaxCopies;
  const Handle<SceneObject> object = mSimplePool && hasRoom ? mSimplePool->GetObjectFromPool(false) : nullptr;
  if (!object) return nullptr;
  const Handle<Transform> transform = object->GetTransform();
  transform->SetParent(mItemRootTrans, false);
  transform->SetLocalPosition({});
  transform->SetLocalRotation(Quaternion());
  transform->SetLocalScale(Vector3(1));
  object->SetActive(true);
  return &RectTransform::Ensure(*object);
}

int XUITraceView::ChildCount() const { return mItemRootTrans ? mItemRootTrans->ChildCount() : 0; }

XUITraceView::Item XUITraceView::ChildAt(int64_t childIndex) const {
  // With no children, ChildCount() - 1 is -1, and the callers that want the last child get none.
  if (childIndex < 0 || childIndex >= ChildCount()) return nullptr;
  return RectTransform::Of(mItemRootTrans->ChildrenInPlace()[childIndex]);
}

XUITraceView::Item XUITraceView::GetItemByDataPos(int index) const {
  // In 64 bits the subtraction cannot overflow, whatever index a script passes. With the head at
  // 10, index 12 is child 2 and index 9 gives none.
  return ChildAt(int64_t{index} - mDataHead);
}

Handle<XUITraceItem> XUITraceView::DrawItem(RectTransform& item, int index, bool reset) {
  SceneObject& object = *item.GetSceneObject();
  Handle<XUITraceItem> note = object.GetComponent<XUITraceItem>();
  if (!note) {
    note = object.AddComponent<XUITraceItem>();
    note->traceScroll = traceScroll;
  }
  // Written before the handler runs: if that has the item drawn again for another index,
  // DrawAndPlace sees the different dataPos and leaves the position alone.
  note->dataPos = index;
  object.SetName(Concat("{", index, "}"));
  // The handler may replace itself.
  if (const OnItemDraw draw = onItemDraw) ItemViews::Tell(draw, Item(&item), index, 0, reset);
  return note;
}

// A handler may have recycled the item for another index, which has placed it already.
void XUITraceView::DrawAndPlace(RectTransform& item, int index) {
  const Item kept(&item);
  const Handle<XUITraceItem> note = DrawItem(item, index, false);
  if (kept && note && note->dataPos == index) SetItemPos(*kept, index);
}

// Serves a change in the data behind the items, since an overlapping UpdateView draws only those
// that come in. It neither moves the window nor places items.
void XUITraceView::DrawAllItems() {
  const uint32_t generation = mGeneration;
  for (int index = mDataHead; index < mDataTail && IsCurrent(generation); ++index) {
    if (const Item item = GetItemByDataPos(index)) DrawItem(*item, index, false);
  }
}

void XUITraceView::DrawItemByDataPos(int index) {
  if (const Item item = GetItemByDataPos(index)) DrawItem(*item, index, true);
}

// Without its pool an item has nowhere to wait, and goes.
void XUITraceView::ReturnUnusedItem(RectTransform& item) {
  if (mSimplePool) {
    mSimplePool->ReturnObjectToPool(item);
  } else {
    DestroyNow(item.GetSceneObject());
  }
}

void XUITraceView::Describe(Class<XUITraceView, Component>& c) {
  using T = XUITraceView;
  c.Publish("XFrameWork.XUITraceView");
  c.Field<&T::ITEM_TEMPLATE_NAME>("ITEM_TEMPLATE_NAME");
  c.Field<&T::ITEM_ROOT_NAME>("ITEM_ROOT_NAME");
  c.Field<&T::ITEM_POOL_NAME>("ITEM_POOL_NAME");
  c.Field<&T::traceScroll>("traceScroll");
  c.Field<&T::mItemWidth>("mItemWidth");
  c.Field<&T::mItemHeight>("mItemHeight");
  c.Field<&T::mItemSpace>("mItemSpace");
  c.Field<&T::bEnableSpeedRate>("bEnableSpeedRate");
  c.Field<&T::mSpeedRate>("mSpeedRate");
  c.Field<&T::mCurrentPos>("mCurrentPos");
  c.Field<&T::uiTraceDirection>("uiTraceDirection");
  c.Field<&T::onItemDraw>("onItemDraw", Scripted);
  c.Field<&T::mInitPos>("mInitPos", Stored);
  c.Field<&T::mDataCount>("mDataCount", Stored);
  c.Field<&T::viewCount>("viewCount", Stored);
  // Setting it only stores the count; the window follows at the next UpdateView.
  c.Property<&T::DataCount, &T::SetDataCount>("DataCount");

  c.Method<&T::IsViewValid>("IsViewValid");
  c.Method<&T::UpdateView>("UpdateView");
  c.Method<&T::SetItemPos>("SetItemPos");
  c.Method<&T::InsertLineFromTail>("InsertLineFromTail");
  c.Method<&T::RemoveLineFromTail>("RemoveLineFromTail");
  c.Method<&T::InsertLineFromHead>("InsertLineFromHead");
  c.Method<&T::RemoveLineFromHead>("RemoveLineFromHead");
  c.Method<&T::CalcVisibleItem>("CalcVisibleItem");
  c.Method<&T::GetItemViewPos>("GetItemViewPos");
  c.Method<&T::CalcLimitSize>("CalcLimitSize");
  c.Method<&T::GetItemByDataPos>("GetItemByDataPos");
  c.Method<&T::DrawAllItems>("DrawAllItems");
  c.Method<&T::DrawItemByDataPos>("DrawItemByDataPos");
}
ENGINE_CLASS(XUITraceView);

}  // namespace XFrameWork
