/*
 * Keeps the drawn window of a list in step with the view, making items where the view runs past
 * the content and giving back those far outside it. UpdateLines compares the two as Spans and
 * picks a fill or a trim loop for each end. The loops insert or remove lines, which are built from
 * steps that append, prepend or return one item. Lengths come back up the same path, and a missing
 * or zero length stops the work. Handlers run in between and may clear the list, so mGeneration is
 * compared before the work goes on.
 */
#include "core/log/XLog.h"
#include "engine/base/Strings.h"
#include "ui/scroll/ItemViews.h"
#include "ui/scroll/XUIScrollItem.h"
#include "ui/scroll/XUIScrollRect.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// Far enough from the ends of int for the window's sums.
constexpr int kFarthestPosition = INT_MAX - (1 << 24);

// Drawing more lines than this on the way to a far position would freeze the game.
constexpr int kLinesBeforeLeap = 1000;

void CheckPosition(int dataPos) {
  if (dataPos < -kFarthestPosition || dataPos > kFarthestPosition)
    throw RangeError(Concat("a list cannot draw position ", dataPos, ", only those from ", -kFarthestPosition,
                            " to ", kFarthestPosition));
}

// Moves an edge by a line's length. False when there was no line, or it is lost in the rounding.
bool Advance(float& edge, float length, float direction) {
  // The fill and trim loops end on a false result. At an edge of 1e9 neighbouring floats are 64
  // apart, so adding 30 changes nothing and a loop could go on without end.
  return length > 0 && Change(edge, edge + length * direction);
}

}  // namespace

// The vertical case swaps and negates the ends because y grows upwards: a box from y -300 to -100
// gets start 100 and end 300.
XUIScrollRect::Span::Span(const Bounds& box, Axis axis)
    : start(axis == kAxisX ? box.Min().x : -box.Max().y), end(axis == kAxisX ? box.Max().x : -box.Min().y) {}

void XUIScrollRect::SetDataPosHead(int dataPos) {
  CheckPosition(dataPos);
  const uint32_t generation = mGeneration;
  if ((dataPos == 0) != (_dataPosHead == 0)) ItemViews::Tell(onItemReachHead, dataPos == 0);
  // A handler that cleared or refreshed the list has set a newer window, which this older value
  // must not overwrite.
  if (generation == mGeneration) _dataPosHead = dataPos;
}

void XUIScrollRect::SetDataPosTail(int dataPos) {
  CheckPosition(dataPos);
  const uint32_t generation = mGeneration;
  const bool isAtEnd = dataPos == dataTotalCount;
  // With 20 entries, a tail going from 19 to 20 tells true and one going back tells false, while
  // 18 to 19 tells nothing. Data without bounds has no last entry to reach.
  if (dataTotalCount >= 0 && isAtEnd != (_dataPosTail == dataTotalCount))
    ItemViews::Tell(onItemReachTail, isAtEnd);
  if (generation == mGeneration) _dataPosTail = dataPos;
}

XUIScrollRect::Item XUIScrollRect::GetItemByPos(int dataPos) const {
  // Widened before the subtraction, which could overflow int when the head is negative. With the
  // head at 40, position 43 is child 3.
  const int64_t index = int64_t{dataPos} - _dataPosHead;
  if (index < 0 || index >= ItemCount()) return nullptr;
  return RectTransform::Of(m_Content->ChildrenInPlace()[index]);
}

int XUIScrollRect::GetDataPosByItemName(std::string_view name) const {
  // One character after ITEM_NAME is skipped, and the number runs up to the brace: for item{12},
  // start is 5 and end is 7, which gives 12.
  const size_t start = ITEM_NAME.size() + 1, end = name.find('}');
  const auto dataPos =
      end != name.npos && end > start ? TryParseNumber<int>(name.substr(start, end - start)) : std::nullopt;
  if (!dataPos) XLog::LogError("wrong format of item name | ", name);
  return dataPos.value_or(0);
}

int XUIScrollRect::GetDataPosOfFirstCol(int dataPos, int count) const {
  if (count < 1) throw ArgumentError("count", Concat("a line has at least one item, got ", count));
  return dataPos / count * count;
}

int XUIScrollRect::GetDataPosOfLastCol(int dataPos, int count) const {
  return static_cast<int>(int64_t{GetDataPosOfFirstCol(dataPos, count)} + count - 1);
}

// The name carries the position, and ReturnChild reads it back from there, so an item whose
// position shifts has to be renamed.
XUIScrollRect::Item XUIScrollRect::TakeItem(int dataPos) {
  if (!m_Content) return nullptr;
  return ItemViews::TakeItem(csItemPool, *m_Content, ItemViews::ItemName(ITEM_NAME, dataPos));
}

XUIScrollRect::Item XUIScrollRect::MakeNewItem(int dataPos, FromHeadTail fromHeadTail) {
  const Item item = TakeItem(dataPos);
  if (item) DoDrawItem(*item, dataPos, fromHeadTail, false);
  return item;
}

void XUIScrollRect::DoDrawItem(RectTransform& item, int dataPos, FromHeadTail fromHeadTail, bool bReset) {
  if (!item.GetComponent<XUIScrollItem>())
    item.GetSceneObject()->AddComponent<XUIScrollItem>()->scrollRect = this;
  ItemViews::Tell(onItemDraw, Item(&item), dataPos, fromHeadTail, bReset);
  if (!item.IsDestroyed()) TestOnDrawItem(item, dataPos);
}

void XUIScrollRect::ReturnUnusedItem(RectTransform& item, int dataPos) {
  Require(csItemPool, "the list's item pool").ReturnObjectToPool(item);
  ItemViews::Tell(onItemReturn, Item(&item), dataPos);
}

float XUIScrollRect::GetItemRange(const Item& item, int dataPos, bool bWithSpacing) {
  float length = 0;
  // Grid cells share one size, so the item is not looked at. With no layout group the length stays
  // 0, which Advance takes as no line.
  if (layoutGrid) {
    length = layoutGrid->CellSize()[ScrollAxis()];
  } else if (layoutH || layoutV) {
    length = item ? Layout::PreferredSize(*item, ScrollAxis()) : MeasureUndrawn(dataPos);
  }
  return bWithSpacing ? length + GetItemSpacing() : length;
}

float XUIScrollRect::MeasureUndrawn(int dataPos) {
  const ObjectHandle copy = testMode ? testHideTemplate : hideTemplate;
  if (!copy) return 0;
  copy->SetActive(true);
  const Item rect = &RectTransform::Ensure(*copy);
  DoDrawItem(*rect, dataPos, FromHeadTail::None, false);
  if (!rect) return 0;
  // The size read next must reflect what the handler has just put in, so the layout cannot wait
  // for its usual pass.
  Layout::RebuildNow(*rect);
  const float length = Layout::PreferredSize(*rect, ScrollAxis());
  copy->SetActive(false);
  return length;
}

float XUIScrollRect::GetItemSpacing() const {
  if (layoutGrid) return layoutGrid->Spacing()[ScrollAxis()];
  return layoutH ? layoutH->Spacing() : layoutV ? layoutV->Spacing() : 0;
}

Vector2 XUIScrollRect::GetItemOffset(float range) const {
  return IsHorizontal ? Vector2(-range, 0) : Vector2(0, range);
}

Bounds XUIScrollRect::GetItemBounds(int dataPos) const {
  const Item item = GetItemByPos(dataPos);
  return item ? item->BoundsIn(ViewRect()) : Bounds();
}

bool XUIScrollRect::IsItemInViewBounds(int dataPos) const {
  const Span view = SpanOf(m_ViewBounds), item = SpanOf(GetItemBounds(dataPos));
  return view.start <= item.start && view.end >= item.end;
}

std::optional<float> XUIScrollRect::AppendItem(FromHeadTail fromHeadTail) {
  const Watch watch(*this);
  const Item item = MakeNewItem(_dataPosTail, fromHeadTail);
  if (!item || watch.IsBroken()) return std::nullopt;
  const float length = GetItemRange(item, _dataPosTail, true);
  SetDataPosTail(_dataPosTail + 1);
  return watch.IsBroken() ? std::nullopt : std::optional(length);
}

// The item is in its place before the head moves, so that an empty pool leaves the window as it is.
std::optional<float> XUIScrollRect::PrependItem() {
  const Watch watch(*this);
  const int dataPos = _dataPosHead - 1;
  const Item item = TakeItem(dataPos);
  if (!item) return std::nullopt;
  // The item becomes child 0 and the head moves before the draw, so that GetItemByPos already
  // finds it if the handler asks.
  item->SetAsFirstSibling();
  SetDataPosHead(dataPos);
  if (item && !watch.IsBroken()) DoDrawItem(*item, dataPos, FromHeadTail::Head, false);
  if (!item || watch.IsBroken()) return std::nullopt;
  return GetItemRange(item, dataPos, true);
}

// Moves neither end of the window; that is left to the caller. The length is taken before the item
// goes back, since the handler told of the return may destroy it.
std::optional<float> XUIScrollRect::ReturnChild(int index) {
  const Watch watch(*this);
  RectTransform& item = RectTransform::Ensure(*m_Content->GetChild(index)->GetSceneObject());
  const int dataPos = GetDataPosByItemName(item.Name());
  const float length = GetItemRange(&item, dataPos, true);
  ReturnUnusedItem(item, dataPos);
  return watch.IsBroken() ? std::nullopt : std::optional(length);
}

void XUIScrollRect::ReturnAllItems() {
  while (ItemCount() > 0 && ReturnChild(ItemCount() - 1)) continue;
}

float XUIScrollRect::InsertItemLineToTail() {
  if (IsAsyncLoadingItem() || HasDrawnLast()) return 0;
  const int perLine = GetConstrainCount();
  float largest = 0;
  // A line that is not full is completed first: with 3 per line, 7 items call for 3 - 1 = 2 more,
  // and 6 items for 3.
  for (int left = perLine - ItemCount() % perLine; left > 0 && !HasDrawnLast(); --left) {
    const auto length = AppendItem(FromHeadTail::Tail);
    if (!length) return 0;
    largest = std::max(largest, *length);
  }
  UpdateItemOverflowRange(largest);
  return largest;
}

float XUIScrollRect::InsertItemLineToHead() {
  const int perLine = GetConstrainCount();
  if (!m_Content || IsAsyncLoadingItem() || (dataTotalCount >= 0 && _dataPosHead < perLine)) return 0;
  const Watch watch(*this);
  float largest = 0;
  for (int made = 0; made < perLine; ++made) {
    const auto length = PrependItem();
    if (!length) {
      // A part of a line would shift the columns of all the others.
      for (; made > 0 && !watch.IsBroken() && ReturnChild(0); --made) SetDataPosHead(_dataPosHead + 1);
      return 0;
    }
    largest = std::max(largest, *length);
  }
  // The new line pushes the others back by its length, so the content moves as far the other way
  // and the entries on screen stay put.
  ShiftContent(GetItemOffset(largest));
  UpdateItemOverflowRange(largest);
  return largest;
}

float XUIScrollRect::RemoveItemLineFromHead() {
  // While the content moves, the head line stays if the window reaches the last entry or the one
  // before it: with 20 entries, at a tail of 19 or 20.
  if (ItemCount() == 0 || (IsMoving() && dataTotalCount >= 0 && _dataPosTail >= dataTotalCount - 1)) return 0;
  const Watch watch(*this);
  float largest = 0;
  for (int left = GetConstrainCount(); left > 0 && ItemCount() > 0; --left) {
    const auto length = ReturnChild(0);
    if (length) SetDataPosHead(_dataPosHead + 1);
    if (watch.IsBroken()) return 0;
    largest = std::max(largest, *length);
  }
  ShiftContent(-GetItemOffset(largest));
  return largest;
}

float XUIScrollRect::RemoveItemLineFromTail() {
  const int perLine = GetConstrainCount();
  if (ItemCount() == 0 || (IsMoving() && dataTotalCount >= 0 && _dataPosHead < perLine)) return 0;
  const Watch watch(*this);
  float largest = 0;
  for (int left = perLine; left > 0 && ItemCount() > 0; --left) {
    const auto length = ReturnChild(ItemCount() - 1);
    if (length) SetDataPosTail(_dataPosTail - 1);
    if (watch.IsBroken()) return 0;
    largest = std::max(largest, *length);
    // The last line can be short, so removal stops at the start of a line: with 3 per line and a
    // tail of 20, two items go and the tail is 18.
    if (_dataPosTail % perLine == 0) break;
  }
  return largest;
}

// With less room than a line takes, that line would come and go on alternate frames.
void XUIScrollRect::UpdateItemOverflowRange(float range) {
  if (range > 0 && range > itemOverflowRange) itemOverflowRange = range * 1.2f;
}

bool XUIScrollRect::UpdateItems(Bounds viewBounds, Bounds contentBounds) {
  return IsHorizontal ? UpdateItemsH(viewBounds, contentBounds) : UpdateItemsV(viewBounds, contentBounds);
}

bool XUIScrollRect::UpdateItemsV(Bounds viewBounds, Bounds contentBounds) {
  _isReachEnd = viewBounds.Min().y < contentBounds.Min().y;
  return UpdateLines({viewBounds, kAxisY}, {contentBounds, kAxisY});
}

bool XUIScrollRect::UpdateItemsH(Bounds viewBounds, Bounds contentBounds) {
  return UpdateLines({viewBounds, kAxisX}, {contentBounds, kAxisX});
}

// The layout is not rebuilt in between: the loops keep `content` up to date by the lengths of their lines.
bool XUIScrollRect::UpdateLines(Span view, Span content) {
  const Watch watch(*this);
  // Judged before any work on the tail, because FillTail can move content.start by trimming or
  // leaping.
  const bool lacksHead = view.start < content.start;
  bool changed = view.end > content.end ? FillTail(view, content) : TrimTail(view, content);
  if (!watch.IsBroken()) changed |= lacksHead ? FillHead(view, content) : TrimHead(view, content);
  return changed || watch.IsBroken();
}

// After a far jump both fills give back the lines that they have passed, or the pool would grow to hold
// every entry on the way.
bool XUIScrollRect::FillTail(const Span& view, Span& content) {
  const Watch watch(*this);
  const float from = content.end;
  int lines = 0;
  while (view.end > content.end && !watch.IsBroken() && Advance(content.end, InsertItemLineToTail(), 1)) {
    ++lines;
    // Until the end comes within itemOverflowRange of the view, the new lines are only on the way,
    // so they are trimmed or, at every thousandth, leapt over.
    if (content.end >= view.start - itemOverflowRange) continue;
    lines % kLinesBeforeLeap == 0
        ? Leap(content, view.start, (content.end - from) / static_cast<float>(lines))
        : void(TrimHead(view, content));
  }
  return lines > 0;
}

bool XUIScrollRect::FillHead(const Span& view, Span& content) {
  const Watch watch(*this);
  const float from = content.start;
  int lines = 0;
  while (view.start < content.start && !watch.IsBroken() &&
         Advance(content.start, InsertItemLineToHead(), -1)) {
    ++lines;
    if (content.start <= view.end + itemOverflowRange) continue;
    lines % kLinesBeforeLeap == 0
        ? Leap(content, view.end, (from - content.start) / static_cast<float>(lines))
        : void(TrimTail(view, content));
  }
  return lines > 0;
}

// Puts an empty window just short of `edge`, as if the lines up to there were all of that length.
void XUIScrollRect::Leap(Span& content, float edge, float lineLength) {
  const Watch watch(*this);
  const int perLine = GetConstrainCount();
  const double wanted = std::trunc((edge - content.start) / lineLength);
  const bool hasEnds = dataTotalCount >= 0;
  const double first = hasEnds ? 0 : -kFarthestPosition / 2 / perLine;
  const double last =
      (hasEnds ? std::min(dataTotalCount - 1, kFarthestPosition) : kFarthestPosition / 2) / perLine;
  const int headLine = _dataPosHead / perLine, line = ToInt(Clamp(headLine + wanted, first, last));
  // With ends, the content moves by the lines really skipped. Without them it goes the whole
  // wanted way, even where the position was clamped.
  const auto distance = static_cast<float>((hasEnds ? line - headLine : wanted) * lineLength);

  ReturnAllItems();
  if (!watch.IsBroken()) SetDataPosHead(line * perLine);
  if (!watch.IsBroken()) SetDataPosTail(line * perLine);
  if (watch.IsBroken()) return;
  ShiftContent(-GetItemOffset(distance));
  content.end = content.start += distance;
}

// A last line that is not full stays, since the head must remain at the start of a line.
bool XUIScrollRect::TrimHead(const Span& view, Span& content) {
  bool changed = false;
  // With the view starting at 500, the content at 100, an overflow of 200 and lines of 100, two
  // lines go and the content starts at 300. A line that RemoveItemLineFromHead refuses to give up
  // counts as 0 and ends the loop.
  while (view.start > content.start + itemOverflowRange && ItemCount() >= GetConstrainCount() &&
         Advance(content.start, RemoveItemLineFromHead(), 1)) {
    changed = true;
  }
  return changed;
}

bool XUIScrollRect::TrimTail(const Span& view, Span& content) {
  bool changed = false;
  while (view.end < content.end - itemOverflowRange && Advance(content.end, RemoveItemLineFromTail(), -1))
    changed = true;
  return changed;
}

}  // namespace XFrameWork
