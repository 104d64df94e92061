#include "ui/scroll/ItemViews.h"
#include "ui/scroll/XUIScrollRect.h"

// The edits change dataTotalCount before the tail, so that onItemReachTail is judged by the new count.
namespace XFrameWork {

using namespace Engine;

void XUIScrollRect::ClearItemList() {
  StopMovement();
  StopStagedRefresh();
  ++mGeneration;
  SetDataPosHead(0);
  SetDataPosTail(0);
  dataTotalCount = 0;
  ReturnAllItems();
}

void XUIScrollRect::DrawItemByPos(int dataPos) {
  if (const Item item = GetItemByPos(dataPos)) DoDrawItem(*item, dataPos, FromHeadTail::None, true);
}

void XUIScrollRect::DrawItemAll() {
  for (int dataPos = _dataPosHead; GetItemByPos(dataPos); ++dataPos) DrawItemByPos(dataPos);
}

void XUIScrollRect::RenameItemsFrom(int dataPos) {
  for (; const Item item = GetItemByPos(dataPos); ++dataPos)
    item->SetName(ItemViews::ItemName(ITEM_NAME, dataPos));
}

void XUIScrollRect::AddItemByDataPos(int dataPos) {
  if (dataPos < 0 || dataPos > dataTotalCount || dataTotalCount == INT_MAX) return;
  ++dataTotalCount;
  if (dataPos > _dataPosTail || !m_Content) return;
  const bool isLastLineFull = _dataPosTail % GetConstrainCount() == 0;
  if (dataPos < _dataPosTail) {
    InsertDrawn(std::max(dataPos, _dataPosHead));
  } else if (!isLastLineFull) {
    AppendItem(FromHeadTail::None);
  }
  if (isLastLineFull && !IsDestroyed()) UpdateBounds(true);
}

void XUIScrollRect::InsertDrawn(int dataPos) {
  const Item item = TakeItem(dataPos);
  // With no item to be had, those that are there show the entries that have moved up.
  if (!item) return DrawItemAll();
  const Watch watch(*this);
  item->SetSiblingIndex(dataPos - _dataPosHead);
  RenameItemsFrom(dataPos);
  DoDrawItem(*item, dataPos, FromHeadTail::None, false);
  if (!watch.IsBroken()) SetDataPosTail(_dataPosTail + 1);
}

void XUIScrollRect::RemoveItemByDataPos(int dataPos) {
  if (dataPos < 0 || dataPos >= dataTotalCount) return;
  if (dataPos >= _dataPosTail) {
    --dataTotalCount;
  } else {
    dataPos < _dataPosHead ? RemoveBeforeHead() : RemoveDrawn(dataPos);
  }
}

void XUIScrollRect::RemoveBeforeHead() {
  const Watch watch(*this);
  --dataTotalCount;
  if (GetConstrainCount() == 1) {
    SetDataPosHead(_dataPosHead - 1);
    RenameItemsFrom(_dataPosHead);
    if (!watch.IsBroken()) SetDataPosTail(_dataPosTail - 1);
    return;
  }
  // In a grid the head must stay at the start of a line, so the entries move through the items instead.
  if (_dataPosTail > dataTotalCount && ItemCount() > 0 && ReturnChild(ItemCount() - 1))
    SetDataPosTail(_dataPosTail - 1);
  DrawItemAll();
}

void XUIScrollRect::RemoveDrawn(int dataPos) {
  const Watch watch(*this);
  if (const Item item = GetItemByPos(dataPos)) ReturnUnusedItem(*item, dataPos);
  if (watch.IsBroken()) return;
  --dataTotalCount;
  RenameItemsFrom(dataPos);
  SetDataPosTail(_dataPosTail - 1);
  if (watch.IsBroken()) return;
  if (_dataPosTail < dataTotalCount) {
    AppendItem(FromHeadTail::None);
  } else if (_dataPosTail % GetConstrainCount() == 0) {
    InsertItemLineToHead();
  }
}

}  // namespace XFrameWork
