/*
 * Rebuilds the drawn window of a long list and scrolls it to a chosen entry. The window is the
 * half-open range from _dataPosHead to _dataPosTail, shown in order by the content's children.
 * DoRefreshToTarget picks a start, empties the window and refills it at once or over several
 * frames; both ways end in FinishRefresh, which may start a stepwise scroll. RefreshSimpleScroll
 * instead counts the entries that fit, reuses the children at hand and corrects the position after
 * the end of the frame.
 */
#include "core/log/XLog.h"
#include "engine/scene/Time.h"
#include "ui/scroll/ItemViews.h"
#include "ui/scroll/XUIScrollRect.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// A scroll steps by this many units for each second of its frame, in every third frame.
constexpr float kScrollUnitsPerSecond = 1000;
constexpr int kFramesPerScrollStep = 3;

}  // namespace

int XUIScrollRect::GetDataPosOnCurrentFirst() const {
  for (int dataPos = _dataPosHead; dataTotalCount > 0 && GetItemByPos(dataPos); ++dataPos) {
    if (IsItemInViewBounds(dataPos)) return dataPos;
  }
  return 0;
}

// Only whole lines count, but at least one: a view of 450 with lines of 100 gives 4, a line of
// length 0 gives 1.
int XUIScrollRect::LinesPerPage() {
  const float line = GetItemRange(nullptr, 0, true);
  return line > 0 ? std::max(FloorToInt(ViewLength() / line), 1) : 1;
}

// Adds lengths back from the last entry until the view is full, then steps forward past the entry
// that crossed the edge. With ten entries of 100 and a view of 250 the sum reaches 300 at entry 7,
// so the result is 8.
int XUIScrollRect::GetDataPosOnLastPageFirst() {
  if (dataTotalCount <= 0 || !Group()) return 0;
  const int last = dataTotalCount - 1;
  if (layoutGrid) {
    const int perLine = GetConstrainCount();
    // If the last entry's line starts at 20 and a page has 3 lines of 4, the last page starts at
    // 20 - 8 = 12.
    const int64_t first = GetDataPosOfFirstCol(last, perLine) - int64_t{LinesPerPage() - 1} * perLine;
    return static_cast<int>(std::max<int64_t>(first, 0));
  }
  const float viewLength = ViewLength();
  int cutOff = last;
  for (float sum = LengthAt(last); sum < viewLength; sum += LengthAt(--cutOff)) {
    if (cutOff == 0) return 0;
    if (last - cutOff == XSimplePool::kMaxCopies) break;
  }
  return std::min(cutOff + 1, last);
}

// Gives the entry at which the lengths summed from 0 reach the view length: entry 2 for lengths of
// 100 in a view of 250.
int XUIScrollRect::GetDataPosOnFirstPageFirst() {
  if (dataTotalCount <= 0 || !Group()) return 0;
  const int last = dataTotalCount - 1;
  if (layoutGrid)
    return static_cast<int>(std::min<int64_t>(int64_t{LinesPerPage() - 1} * GetConstrainCount(), last));
  const float viewLength = ViewLength();
  int dataPos = 0;
  for (float sum = LengthAt(0); sum < viewLength && dataPos < std::min(last, XSimplePool::kMaxCopies);)
    sum += LengthAt(++dataPos);
  return dataPos;
}

// A stopped task does not get to its own reset of the flag, so the flag is cleared here.
void XUIScrollRect::StopStagedRefresh() {
  _refreshCoroutine.Stop();
  _isAsyncLoadingItem = false;
}

void XUIScrollRect::StopRoutines() {
  StopStagedRefresh();
  StopAllTasks();
}

void XUIScrollRect::DoRefreshToTarget(RefreshTo toMode, int toCustom, ScrollTo toScrollMode) {
  StopMovement();
  StopStagedRefresh();
  CheckUpdateHV();
  ++mGeneration;
  const Watch watch(*this);
  int start = toMode == RefreshTo::Bottom || toMode == RefreshTo::Custom ? GetDataPosOnLastPageFirst() : 0;
  // A target close to the end is drawn from the last page's start, so that the view is filled.
  // With one entry per line and that start at 8, target 9 gives 8 and target 3 gives 3.
  if (toMode == RefreshTo::Custom)
    start = std::min(start, GetDataPosOfFirstCol(toCustom, GetConstrainCount()));
  if (dataTotalCount >= 0) start = std::max(start, 0);

  if (!watch.IsBroken()) SetDataPosHead(start);
  if (!watch.IsBroken()) SetDataPosTail(start);
  if (!watch.IsBroken()) ReturnAllItems();
  if (watch.IsBroken()) return;
  if (toMode == RefreshTo::Solid) m_Content->SetAnchoredPosition({});

  if (!enableLoadAnimation) {
    SyncRefreshToTarget(toMode, start, toScrollMode);
  } else if (IsOnActiveObject()) {
    _refreshCoroutine = AsyncRefreshToTarget(toMode, start, toScrollMode);
    StartTask(_refreshCoroutine);
  }
}

void XUIScrollRect::SyncRefreshToTarget(RefreshTo toMode, int start, ScrollTo toScrollMode) {
  const Watch watch(*this);
  for (float left = ViewLength(); left > 0;) {
    const float line = InsertItemLineToTail();
    if (line <= 0) break;
    left -= line;
  }
  if (!watch.IsBroken()) FinishRefresh(toMode, start, toScrollMode);
}

Task XUIScrollRect::AsyncRefreshToTarget(RefreshTo toMode, int start, ScrollTo toScrollMode) {
  const Watch watch(*this);
  _isAsyncLoadingItem = true;
  // Every line counts as the longest so far.
  float largest = 0;
  for (float covered = 0; covered < ViewLength() && !HasDrawnLast(); covered += largest) {
    const int perLine = GetConstrainCount();
    std::optional<float> length;
    // Completes a line already begun: with 4 to a line and 6 items present, 2 are added.
    for (int left = perLine - ItemCount() % perLine; left > 0; --left) {
      length = AppendItem(FromHeadTail::Tail);
      if (length) largest = std::max(largest, *length);
      if (!length || HasDrawnLast()) break;
      // The pauses follow the data position, not the number drawn in this run: with loadCountOnce
      // at 3 they come when the tail is at 3, 6 or 9.
      if (loadCountOnce > 0 && _dataPosTail % loadCountOnce == 0) co_await Seconds(loadAnimationTime);
    }
    if (!length) break;
    UpdateItemOverflowRange(largest);
    if (loadCountOnce <= 0) co_await Seconds(loadAnimationTime);
    if (largest <= 0) break;
  }
  if (watch.IsBroken()) co_return;
  if (toMode == RefreshTo::Solid) StopMovement();
  _isAsyncLoadingItem = false;
  // Must stay last: the scroll it may start first stops the staged refresh, which is this very
  // task.
  FinishRefresh(toMode, start, toScrollMode);
}

void XUIScrollRect::FinishRefresh(RefreshTo toMode, int start, ScrollTo toScrollMode) {
  Vector2 position;
  if (toMode != RefreshTo::Solid) position[ScrollAxis()] = m_Content->AnchoredPosition()[ScrollAxis()];
  m_Content->SetAnchoredPosition(position);

  const bool toEnd = toMode == RefreshTo::Bottom || toScrollMode == ScrollTo::AnchorBottom;
  if (dataTotalCount <= 0 || (toMode == RefreshTo::Solid && !toEnd)) return;
  if (toScrollMode == ScrollTo::None) toScrollMode = toEnd ? ScrollTo::AnchorBottom : ScrollTo::AnchorTop;
  DoScrollToTarget(toScrollMode, toEnd ? dataTotalCount - 1 : toMode == RefreshTo::Custom ? start : 0);
}

void XUIScrollRect::DoScrollToTarget(ScrollTo toMode, int toCustom) {
  if (dataTotalCount <= 0) return;
  scrollToPos = toCustom;
  int64_t target = toCustom;
  // Line counts from the first entry in view: from entry 10, 2 lines of 4 lead to 18. The 64-bit
  // sum keeps a huge request from overflowing before it is capped.
  if (toMode == ScrollTo::Line) target = GetDataPosOnCurrentFirst() + target * GetConstrainCount();
  if (toMode == ScrollTo::Top) target = 0;
  if (toMode == ScrollTo::Bottom || target >= dataTotalCount) target = dataTotalCount - 1;
  if (target < 0) return;
  scrollToPos = static_cast<int>(target);
  // Without a positive speed the target is only recorded in scrollToPos.
  if (!(scrollSpeed > 0)) return;
  StopRoutines();
  StartTask(CoScrollToTarget(toMode == ScrollTo::Bottom ? ScrollTo::AnchorBottom : toMode, scrollToPos));
}

Task XUIScrollRect::CoScrollToTarget(ScrollTo anchor, int target) {
  StopMovement();
  const float speed = scrollSpeed * kScrollUnitsPerSecond;
  scrolling = true;
  for (bool hasArrived = false; scrolling && !m_Dragging && !hasArrived;) {
    for (int i = 0; i < kFramesPerScrollStep; ++i) co_await EndOfFrame();
    // What stopped it meanwhile may have been a refresh, whose new window this step must not move.
    if (!scrolling || !m_Content) break;
    const float distance = DistanceTo(anchor, target);
    // At scrollSpeed 2 and a frame of 0.02 seconds one step covers 2000 * 0.02 = 40 units.
    const float stride = speed * Time::Delta();
    hasArrived = std::abs(distance) < stride;
    const float step = hasArrived ? distance : Sign(distance) * stride;
    // A frame delta of 0 gives neither a step nor an arrival, so the loop waits until time runs
    // again.
    if (step == 0) continue;
    ShiftContent(GetItemOffset(step));
    UpdateBounds(true);
  }
  StopMovement();
  UpdatePrevData();
}

// Towards later positions; infinite for a target that is not drawn.
float XUIScrollRect::DistanceTo(ScrollTo anchor, int target) {
  // An infinite distance still makes a finite step: one full stride in the right direction, after
  // which the distance is taken anew.
  if (target < _dataPosHead) return -kInfinity;
  if (target >= _dataPosTail) return kInfinity;
  MeasureView();
  const Span view = SpanOf(m_ViewBounds), item = SpanOf(GetItemBounds(target));
  if (anchor == ScrollTo::AnchorCenter) return item.Middle() - view.Middle();
  if (anchor != ScrollTo::AnchorBottom) return item.start - view.start;
  if (IsHorizontal) return item.end - view.end;
  // The floor of 0 keeps a vertical list from moving back for an entry that already clears the
  // edge. With the view's end at 900 and a padding of 10, an item end of 950 gives 60 and one of
  // 800 gives 0.
  return std::max(item.end - view.end + (layoutV ? layoutV->GetPadding().End(kAxisY) : 0), 0.f);
}

void XUIScrollRect::RefreshSimpleScroll(RefreshTo toMode) {
  refreshMode = toMode;
  StopMovement();
  CheckUpdateHV();
  if (dataTotalCount == 0) return;
  if (toMode != RefreshTo::Top && toMode != RefreshTo::Bottom)
    return XLog::LogWarning("Only Support RefreshTo.Top and  RefreshTo.Bottom");

  ++mGeneration;
  const Watch watch(*this);
  toMode == RefreshTo::Top ? InitFormFirst() : InitFromLast();
  if (!watch.IsBroken()) MatchItemCount(_dataPosTail - _dataPosHead);
  for (int dataPos = _dataPosHead; !watch.IsBroken() && GetItemByPos(dataPos); ++dataPos) {
    const Item item = GetItemByPos(dataPos);
    item->SetName(ItemViews::ItemName(ITEM_NAME, dataPos));
    DoDrawItem(*item, dataPos, FromHeadTail::None, false);
  }
  if (watch.IsBroken()) return;
  m_Content->SetAnchoredPosition({});
  StopMovement();
  StopRoutines();
  StartTask(DelayResetPos());
}

// The window ends early when the pool runs out.
void XUIScrollRect::MatchItemCount(int needed) {
  while (ItemCount() > std::max(needed, 0)) {
    if (!ReturnChild(0)) return;
  }
  while (ItemCount() < needed) {
    const int dataPos = _dataPosHead + ItemCount();
    if (!TakeItem(dataPos)) return SetDataPosTail(dataPos);
  }
}

// The first entry that does not fit entirely is counted too.
int XUIScrollRect::CountThatFits(int first, int step) {
  const float available = ViewLength() - GetPaddingSize();
  int count = 0;
  for (float sum = 0;;) {
    const float length = GetItemRange(nullptr, first + count * step, false);
    if (length == 0) return count;
    // Counting before the test includes the entry that crosses the edge: with 250 available,
    // lengths of 100 and a spacing of 10, the sums are 100, 210 and 320, so the count is 3.
    if (++count >= std::min(dataTotalCount, XSimplePool::kMaxCopies) || sum + length > available)
      return count;
    sum += length + GetSpacing();
  }
}

void XUIScrollRect::InitFormFirst() {
  const Watch watch(*this);
  SetDataPosHead(0);
  const int count = watch.IsBroken() ? 0 : CountThatFits(0, 1);
  if (!watch.IsBroken()) SetDataPosTail(count);
}

void XUIScrollRect::InitFromLast() {
  const Watch watch(*this);
  SetDataPosTail(dataTotalCount);
  const int count = watch.IsBroken() ? 0 : CountThatFits(_dataPosTail - 1, -1);
  if (!watch.IsBroken()) SetDataPosHead(_dataPosTail - count);
}

Task XUIScrollRect::DelayResetPos() {
  co_await EndOfFrame();
  ResetPos();
}

void XUIScrollRect::ResetPos() {
  if (ItemCount() == 0) return;
  MeasureView();
  const Span view = SpanOf(m_ViewBounds);
  const Span first = SpanOf(GetItemBounds(_dataPosHead)), last = SpanOf(GetItemBounds(_dataPosTail - 1));
  // Entries that together are no longer than the view are aligned at its start, even for Bottom.
  if (refreshMode == RefreshTo::Bottom && last.end - first.start > view.Length()) {
    ShiftContent(GetItemOffset(last.end - view.end + _padding->End(ScrollAxis())));
  } else if (refreshMode == RefreshTo::Top || refreshMode == RefreshTo::Bottom) {
    ShiftContent(GetItemOffset(first.start - view.start - _padding->Start(ScrollAxis())));
  }
  m_Velocity = {};
}

}  // namespace XFrameWork
