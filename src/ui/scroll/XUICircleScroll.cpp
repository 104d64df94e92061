/*
 * Lays pooled items out in a row, centres one and lets the row run round without an end.
 * InitItemList fills the row until the entries or the pool run out. After that a drag, a glide or
 * a drift shifts the row and refreshes its bounds, and UpdateItems closes a gap at one end with
 * the entry from the other. _record, _headIndex and _tailIndex hold data indexes; _desIndex and
 * _centerIndex hold row positions, which ResetItemPosIndex renumbers after a turn. Initialize must
 * come first, as it sets the layout group and the pool.
 */
#include "ui/scroll/XUICircleScroll.h"

#include "core/objects/ZeltoExtensions.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "ui/scroll/ItemViews.h"
#include "ui/scroll/XUICircleScrollItem.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// The note is added on first use, so a new item from the pool needs no preparation. A reused item
// keeps its old values until they are overwritten.
XUICircleScrollItem& NoteOf(const Transform& item) {
  return *item.GetSceneObject()->GetOrAddComponent<XUICircleScrollItem>();
}

}  // namespace

void XUICircleScroll::Initialize(int poolSize) {
  if (!ItemViews::FindPart(*this, itemTemplate, ITEM_TEMPLATE_NAME)) return;
  itemTemplate->SetActive(false);
  if (!itemRoot) {
    if (!ItemViews::FindPart(*this, itemRoot, ITEM_ROOT_NAME)) return;
    RectTransform& row = RectTransform::Ensure(*itemRoot);
    // With the pivot on its left edge the row grows and shrinks on the right, so only changes at
    // the head need a shift. GetDestination counts from this edge. An itemRoot that was set
    // beforehand keeps its own pivot and anchors.
    row.SetPivot({0, 0.5f});
    row.SetAnchors(Vector2(0.5f), Vector2(0.5f));
  }
  ItemViews::FitToContent(*itemRoot);
  layoutH = itemRoot->GetOrAddComponent<HorizontalLayoutGroup>();
  layoutH->SetChildAlignment(Alignment::MiddleCenter);
  // Items get their preferred width and no share of spare room, which is why the width measured on
  // the template fits the whole row.
  for (Axis axis : kAxes) {
    layoutH->SetControlsChildSize(axis, true);
    layoutH->SetForcesExpansion(axis, false);
  }
  m_Content = &RectTransform::Ensure(*itemRoot);
  // A second call keeps the first pool, whatever poolSize it passes.
  if (!csItemPool) csItemPool = ItemViews::SetUpPool(*this, ITEM_POOL_NAME, itemTemplate, poolSize);
  ItemViews::MoveToUILayer(*this);
}

void XUICircleScroll::UpdateChildLayer(Transform& parent, int layer) {
  ZeltoExtensions::SetLayer(*parent.GetSceneObject(), layer, true);
}

void XUICircleScroll::ClearRow() {
  _record.clear();
  _itemTotal = 0;
  // Runs from the last item down, and clamps to the current count on each pass, because
  // onItemReturn may itself change the row. Five items go as 4, 3, 2, 1, 0.
  for (int index = ItemCount() - 1; index >= 0; index = std::min(index, ItemCount()) - 1)
    ReturnUnusedItem(ItemAt(index), NoteOf(ItemAt(index)).dataIndex);
}

// Starts over for a new dataTotalCount, which has to be set before the call. With 0 or less the
// row is just emptied.
void XUICircleScroll::InitItemList() {
  ClearRow();
  if (dataTotalCount <= 0) return;
  _headIndex = 0;
  while (_itemTotal < dataTotalCount && MakeNewItem(_itemTotal)) ++_itemTotal;
  // onItemDraw has run for the new items by now, so the content is checked again before it is
  // used.
  if (!m_Content) return;
  _tailIndex = _itemTotal - 1;
  ResetItemPosIndex();

  // A defaultIndex without an item falls back to the middle, the left one of two: five items give
  // 2, four give 1.
  const int first = defaultIndex >= 0 && defaultIndex < _itemTotal ? defaultIndex : (_itemTotal - 1) / 2;
  m_Content->SetAnchoredPosition(GetDestination(first));
  OnMoveToCenter(first);
  // Stopping the earlier tasks keeps repeated calls from piling up delayed updates.
  StopAllTasks();
  if (IsOnActiveObject()) StartTask(DelayUpdateBound());
}

Task XUICircleScroll::DelayUpdateBound() {
  co_await NextFrame();
  UpdateBounds(true);
}

// Switches the template on just for the measurement and rebuilds its layout, so a call is not
// cheap. Pitch and both position conversions come through here.
float XUICircleScroll::GetItemSize() {
  RectTransform& rect = RectTransform::Ensure(Require(itemTemplate, "the carousel's template"));
  itemTemplate->SetActive(true);
  Layout::RebuildNow(rect);
  const float width = Layout::PreferredSize(rect, kAxisX);
  itemTemplate->SetActive(false);
  return width;
}

// The row offset that puts the centre of an item in the middle. With a width of 100, a spacing of
// 10 and no padding, index 2 gives -(2.5 * 100 + 2 * 10) = -270.
Vector2 XUICircleScroll::GetDestination(int index) {
  const auto place = static_cast<float>(index);
  return {-((place + 0.5f) * GetItemSize() + Row().GetPadding().Start(kAxisX) + Row().Spacing() * place), 0};
}

// The inverse of GetDestination: with the same sizes, -270 gives (270 - 50) / 110 = 2. The lower
// limit is applied last, so an empty row gives 0 and not -1.
int XUICircleScroll::GetNearestIndex(Vector2 position) {
  const float place = (-position.x - Row().GetPadding().Start(kAxisX) - GetItemSize() / 2) / Pitch();
  return std::max(RoundToInt(std::min(place, static_cast<float>(_itemTotal - 1))), 0);
}

RectTransform& XUICircleScroll::ItemAt(int index) const {
  return RectTransform::Ensure(*m_Content->GetChild(index)->GetSceneObject());
}

// Takes a row position but hands the callback the data index, which is what scripts know an entry
// by.
void XUICircleScroll::OnMoveToCenter(int index) {
  if (index < 0 || index >= ItemCount() || !onCenter) return;
  ItemViews::Tell(onCenter, Item(&ItemAt(index)), NoteOf(ItemAt(index)).dataIndex);
  _centerIndex = index;
}

// Renumbers the notes and lets both stored positions follow their items. The old values are copied
// first: when the last of five items moves to the front, a destination of 1 becomes 2, and
// comparing with the live value would then match the next item too and carry it on to 4.
void XUICircleScroll::ResetItemPosIndex() {
  const int oldDestination = _desIndex, oldCenter = _centerIndex;
  for (int index = 0; index < ItemCount(); ++index) {
    const int oldIndex = std::exchange(NoteOf(ItemAt(index)).posIndex, index);
    if (oldIndex == oldDestination) _desIndex = index;
    if (oldIndex == oldCenter) _centerIndex = index;
  }
}

// The index enters _record only once the pool has given an item, so a failed try can be repeated.
// The callers keep _itemTotal.
XUICircleScroll::Item XUICircleScroll::MakeNewItem(int index) {
  const Item item =
      ItemViews::TakeItem(csItemPool, Row().GetRectTransform(), ItemViews::ItemName(ITEM_NAME, index));
  if (!item) return nullptr;
  _record.insert(index);
  DoDrawItem(*item, index);
  return item;
}

// The note is complete before onItemDraw runs, except for posIndex, which is set by
// ResetItemPosIndex.
void XUICircleScroll::DoDrawItem(RectTransform& item, int index) {
  XUICircleScrollItem& note = NoteOf(item);
  note.scrollRect = this;
  note.dataIndex = index;
  note.onClick = Bind<&XUICircleScroll::OnClickItem>(this);
  ItemViews::Tell(onItemDraw, Item(&item), index);
}

void XUICircleScroll::ReturnUnusedItem(RectTransform& item, int dataIndex) {
  Require(csItemPool, "the carousel's item pool").ReturnObjectToPool(item);
  ItemViews::Tell(onItemReturn, Item(&item), dataIndex);
}

// Wraps a single step and is no modulo: with five entries -1 gives 4 and 5 gives 0, but 7 gives 0
// as well.
int XUICircleScroll::Wrapped(int64_t index) const {
  return index < 0 ? dataTotalCount - 1 : index >= dataTotalCount ? 0 : static_cast<int>(index);
}

// `end` is the head's data index, which steps forwards, or the tail's, which steps back.
bool XUICircleScroll::Remove(int& end, int step) {
  // The erase comes last in the test, so a refused call leaves _record as it was.
  if (dataTotalCount <= 0 || ItemCount() == 0 || !_record.erase(end)) return false;
  const int dataIndex = std::exchange(end, Wrapped(int64_t{end} + step));
  --_itemTotal;
  RectTransform& item = ItemAt(step > 0 ? 0 : ItemCount() - 1);
  // Taking out the first item would pull the others one pitch to the left; this shift holds them
  // where they are.
  if (step > 0) ShiftContent({Pitch(), 0});
  ReturnUnusedItem(item, dataIndex);
  return true;
}

bool XUICircleScroll::RemoveFromHead() { return Remove(_headIndex, 1); }
bool XUICircleScroll::RemoveFormTail() { return Remove(_tailIndex, -1); }

// The item that comes in at `end`, or none when the next entry there has one already or the pool is empty.
XUICircleScroll::Item XUICircleScroll::Insert(int& end, int step) {
  if (!m_Content || dataTotalCount <= 0) return nullptr;
  const int key = Wrapped(int64_t{end} + step);
  const Item item = _record.contains(key) ? nullptr : MakeNewItem(key);
  if (!item) return nullptr;
  // The end moves only after an item has come in, so a failed insertion leaves head and tail in
  // step with the row.
  end = key;
  ++_itemTotal;
  return item;
}

bool XUICircleScroll::InsertAtHead() {
  const Item item = Insert(_headIndex, -1);
  if (!item) return false;
  item->SetAsFirstSibling();
  ShiftContent({-Pitch(), 0});
  return true;
}

bool XUICircleScroll::InsertAtTail() { return static_cast<bool>(Insert(_tailIndex, 1)); }

// Closes the gap between the row and the view, and returns whether items have moved. When both
// sides lack items the right one is served.
bool XUICircleScroll::UpdateItems(Bounds viewBounds, Bounds contentBounds) {
  const bool lacksRight = viewBounds.Max().x > contentBounds.Max().x;
  float gap =
      lacksRight ? viewBounds.Max().x - contentBounds.Max().x : contentBounds.Min().x - viewBounds.Min().x;
  // The template is measured only when there is a gap to close.
  const float pitch = gap > 0 ? Pitch() : 0;
  if (!(pitch > 0) || !std::isfinite(gap) || ItemCount() == 0) return false;
  // Whole laps would leave the row as it is.
  if (const float lap = pitch * static_cast<float>(ItemCount()); gap > 2 * lap) {
    // Five items at a pitch of 110 make a lap of 550. A gap of 2000 then leaves 350 + 550 = 900
    // for the loop, and the row skips the other 1100, two laps, at once.
    const float rest = std::fmod(gap, lap) + lap;
    ShiftContent({lacksRight ? gap - rest : rest - gap, 0});
    gap = rest;
  }
  bool hasMoved = false;
  // At a pitch of 110, a gap of 150 moves two items: 150, 40, -70. The removal goes first, because
  // in a full row it frees the very entry that the insertion needs.
  for (; gap > 0 && (lacksRight ? RemoveFromHead() : RemoveFormTail()); gap -= pitch) {
    lacksRight ? InsertAtTail() : InsertAtHead();
    hasMoved = true;
  }
  if (hasMoved) ResetItemPosIndex();
  return hasMoved;
}

void XUICircleScroll::SetMoveType(MoveType moveType, float speed) {
  _moveType = moveType;
  _speed = speed;
}

void XUICircleScroll::StartMove(bool isStop, bool isLeft) {
  _stopMoving = isStop;
  _isLeftMove = isLeft;
}

// In Normal mode this starts a glide from the next late update on. In Auto mode it only lets the
// drift go on, which does not head for _desIndex.
void XUICircleScroll::MoveToCenter(int index) {
  _desIndex = index;
  _stopMoving = false;
}

// A step to the left brings in the next item, so the position goes up: from 4 of five it wraps to
// 0.
void XUICircleScroll::MoveOneStep(bool isLeft) {
  if (dataTotalCount > 0) MoveToCenter(Wrapped(_centerIndex + (isLeft ? 1 : -1)));
}

void XUICircleScroll::OnBeginDrag(PointerEvent& event) {
  if (_click && event.button == MouseButton::Left && IsActive()) NoteDragStart(event);
}

void XUICircleScroll::OnDrag(PointerEvent& event) {
  if (!_click || event.button != MouseButton::Left || !IsActive()) return;
  if (const auto pointer = PointerInView(event))
    SetContentAnchoredPosition(m_ContentStartPosition + (*pointer - m_PointerStartLocalCursor));
}

void XUICircleScroll::OnEndDrag(PointerEvent& event) {
  if (_click && event.button == MouseButton::Left && m_Content)
    MoveToCenter(GetNearestIndex(m_Content->AnchoredPosition()));
}

// Keeps the row's own height, so a slanted drag moves it sideways only, and skips the bounds when
// nothing has changed.
void XUICircleScroll::SetContentAnchoredPosition(Vector2 position) {
  const Vector2 current = m_Content->AnchoredPosition();
  position.y = current.y;
  if (NearlyEqual(position, current)) return;
  m_Content->SetAnchoredPosition(position);
  UpdateBounds(true);
}

void XUICircleScroll::MoveRowBy(float distance) {
  SetContentAnchoredPosition(m_Content->AnchoredPosition() + Vector2(distance, 0));
}

void XUICircleScroll::OnLateUpdate() {
  if (_stopMoving || !m_Content) return;
  // The speed is in units per second: 500 over a frame of 0.02 seconds makes a stride of 10.
  const float stride = _speed * Time::Delta();
  if (_moveType == MoveType::Auto) MoveRowBy(_isLeftMove ? -stride : stride);
  if (_moveType == MoveType::Normal) Glide(stride);
}

void XUICircleScroll::Glide(float stride) {
  // Worked out afresh on each frame, because a turn of the row on the way can renumber _desIndex.
  const Vector2 destination = GetDestination(_desIndex);
  const Vector2 way = destination - m_Content->AnchoredPosition();
  // Less than two strides away, the row jumps to the exact place. With a stride of 10, a way of 35
  // goes to 25, then 15, then 0.
  if (std::abs(way.x) >= 2 * stride) {
    _isLeftMove |= way.x < 0;
    return MoveRowBy(Sign(way.x) * stride);
  }
  OnMoveToCenter(_desIndex);
  // onCenter has just run and may have taken the content away.
  if (!m_Content) return;
  m_Content->SetAnchoredPosition(destination);
  UpdateBounds(true);
  _stopMoving = true;
  // No row position is -1, so a later renumbering leaves it alone.
  _desIndex = -1;
}

void XUICircleScroll::Describe(Class<XUICircleScroll, ScrollView>& c) {
  using T = XUICircleScroll;
  c.Publish("XFrameWork.XUICircleScroll");
  c.Field<&T::ITEM_NAME>("ITEM_NAME");
  c.Field<&T::ITEM_TEMPLATE_NAME>("ITEM_TEMPLATE_NAME");
  c.Field<&T::HIDE_TEMPLATE_NAME>("HIDE_TEMPLATE_NAME");
  c.Field<&T::ITEM_POOL_NAME>("ITEM_POOL_NAME");
  c.Field<&T::ITEM_ROOT_NAME>("ITEM_ROOT_NAME");
  c.Field<&T::itemTemplate>("itemTemplate");
  c.Field<&T::hideTemplate>("hideTemplate");
  c.Field<&T::itemRoot>("itemRoot");
  c.Field<&T::csItemPool>("csItemPool");
  c.Field<&T::layoutH>("layoutH");
  c.Field<&T::dataTotalCount>("dataTotalCount");
  c.Field<&T::circleCnt>("circleCnt");
  c.Field<&T::defaultIndex>("defaultIndex");
  c.Field<&T::onItemDraw>("onItemDraw", Scripted);
  c.Field<&T::onItemReturn>("onItemReturn", Scripted);
  c.Field<&T::onCenter>("onCenter", Scripted);

  c.Method<&T::Initialize>("Initialize");
  c.Method<&T::InitItemList>("InitItemList");
  c.Method<&T::SetMoveType>("SetMoveType");
  c.Method<&T::SetClickStatus>("SetClickStatus");
  c.Method<&T::StartMove>("StartMove");
  c.Method<&T::MoveOneStep>("MoveOneStep");
  c.Method<&T::MoveToCenter>("MoveToCenter");
  c.Method<&T::OnClickItem>("OnClickItem");
  c.Method<&T::OnMoveToCenter>("OnMoveToCenter");
  c.Method<&T::GetDestination>("GetDestination");
  c.Method<&T::GetNearestIndex>("GetNearestIndex");
  c.Method<&T::ResetItemPosIndex>("ResetItemPosIndex");
  c.Method<&T::MakeNewItem>("MakeNewItem");
  c.Method<&T::DoDrawItem>("DoDrawItem");
  c.Method<&T::ReturnUnusedItem>("ReturnUnusedItem");
  c.Method<&T::InsertAtHead>("InsertAtHead");
  c.Method<&T::InsertAtTail>("InsertAtTail");
  c.Method<&T::RemoveFromHead>("RemoveFromHead");
  c.Method<&T::RemoveFormTail>("RemoveFormTail");
  c.Method<&T::UpdateItems>("UpdateItems");
  c.Method<&T::UpdateBounds>("UpdateBounds");
  c.Method<&T::GetItemSize>("GetItemSize");
  c.Method<&T::GetConstrainCount>("GetConstrainCount");
  c.Method<&T::UpdateChildLayer>("UpdateChildLayer");
}
ENGINE_CLASS(XUICircleScroll);
ENGINE_ENUM(XUICircleScroll::MoveType, "XFrameWork.XUICircleScroll.MoveType", Normal, Auto);

}  // namespace XFrameWork
