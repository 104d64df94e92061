/*
 * Publishes the note that the carousel puts on its items, whose data index says which entry is
 * shown, while a click reports the place in the row, the number that MoveToCenter expects.
 */
#include "ui/scroll/XUICircleScrollItem.h"

#include "engine/script/Class.h"
#include "ui/scroll/XUICircleScroll.h"

namespace XFrameWork {

void XUICircleScrollItem::Describe(Engine::Class<XUICircleScrollItem, Engine::Component>& c) {
  c.Publish("XFrameWork.XUICircleScrollItem");
  c.Field<&XUICircleScrollItem::scrollRect>("scrollRect");
  c.Field<&XUICircleScrollItem::dataIndex>("dataIndex");
  c.Field<&XUICircleScrollItem::posIndex>("posIndex");
  c.Field<&XUICircleScrollItem::onClick>("onClick", Engine::Scripted);
  c.Method<&XUICircleScrollItem::OnPointerClick>("OnPointerClick");
}
ENGINE_CLASS(XUICircleScrollItem);

}  // namespace XFrameWork
