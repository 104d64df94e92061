/*
 * Sets up a recycling list and decides which way it scrolls. OnEnable runs Initialize, which finds
 * the template and the item root, reads the layout group on that root, makes a hidden copy for
 * measuring and creates the pool; a missing part ends it early. CheckUpdateHV derives the drag
 * axis from the layout group, so it relies on what Initialize found. At the end of a drag and in
 * the late update the base class goes first and centre mode follows. The scrolling flag marks a
 * running scroll, and several of the overrides clear it.
 */
#include "ui/scroll/XUIScrollRect.h"

#include "core/log/XLog.h"
#include "core/objects/ZeltoExtensions.h"
#include "engine/scene/Template.h"
#include "engine/script/Class.h"
#include "ui/scroll/ItemViews.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// Where the measuring copy is out of sight.
constexpr float kMeasuringOffset = -2000;

}  // namespace

// Runs again on each enable, so it must stand repetition: the template, the measuring copy and the
// pool are kept once they exist, while the root and its layout groups are looked up anew. As
// OnEnable comes with kFirstPoolSize, a later call with another size does not change a pool that
// is already there.
void XUIScrollRect::Initialize(int poolSize) {
  if (!itemTemplate) {
    if (!ItemViews::FindPart(*this, itemTemplate, ITEM_TEMPLATE_NAME)) return;
    itemTemplate->SetActive(false);
  }
  if (!ItemViews::FindPart(*this, itemRoot, ITEM_ROOT_NAME)) return;
  ItemViews::FitToContent(*itemRoot);
  // Without a layout group there is no spacing or direction to work with, so neither the content
  // nor the pool is set.
  if (!FindLayoutGroups()) return;

  m_Content = &RectTransform::Ensure(*itemRoot);
  // Only a warning: the set-up goes on with the anchors as they are.
  if (!IsValidContentAnchorPivot()) XLog::LogWarning("ItemRoot Anchor Pivot Must Be TopLeft");
  // A grid gives its cells one fixed size, so just the plain rows and columns need a copy to
  // measure items of differing size.
  if ((layoutH || layoutV) && !hideTemplate)
    hideTemplate = MakeMeasuringCopy(*itemTemplate, HIDE_TEMPLATE_NAME);
  if (!csItemPool) csItemPool = ItemViews::SetUpPool(*this, ITEM_POOL_NAME, itemTemplate, poolSize);
  ItemViews::MoveToUILayer(*this);
}

// Looks up the three kinds of group and takes padding and spacing from the one that Group prefers.
// The spacing is stored as two numbers, so a later change to the group reaches _spacing only
// through another Initialize.
bool XUIScrollRect::FindLayoutGroups() {
  layoutGrid = itemRoot->GetComponent<GridLayoutGroup>();
  layoutH = itemRoot->GetComponent<HorizontalLayoutGroup>();
  layoutV = itemRoot->GetComponent<VerticalLayoutGroup>();
  const Handle<LayoutGroup> group = Group();
  if (!group) {
    XLog::LogError("Lost GridLayoutGroup or HorizontalLayoutGroup or VerticalLayoutGroup");
    return false;
  }
  _padding = group->SharedPadding();
  _spacing = {group->SpacingAlong(kAxisX), group->SpacingAlong(kAxisY)};
  return true;
}

// The grid wins over the row, and the row over the column. The handle is empty when the root has
// none of them, which FindLayoutGroups reports.
Handle<LayoutGroup> XUIScrollRect::Group() const {
  if (layoutGrid) return layoutGrid;
  if (layoutH) return layoutH;
  return layoutV;
}

// The copy goes under the list itself and not under itemRoot, where the layout group would give it
// a place among the items.
Handle<SceneObject> XUIScrollRect::MakeMeasuringCopy(const SceneObject& original, const std::string& name) {
  const Handle<SceneObject> copy = Template::Instantiate(original, GetTransform());
  copy->SetName(name);
  RectTransform& rect = RectTransform::Ensure(*copy);
  rect.SetAsFirstSibling();
  rect.SetPivot(Vector2(0.5f));
  // It keeps the template's size, on which the height of a wrapping text depends.
  const Vector2 size = rect.Size();
  // Both axes are anchored to the middle with a centred pivot, and only x carries the offset, so
  // the copy lies 2000 units to the side at its old size.
  rect.Place(kAxisX, 0.5f, 0.5f, kMeasuringOffset, size.x);
  rect.Place(kAxisY, 0.5f, 0.5f, 0, size.y);
  copy->SetActive(false);
  return copy;
}

// A grid with a fixed number of rows can only grow sideways, so it scrolls horizontally; one with
// fixed columns scrolls vertically. Three rows and 12 entries, for example, make four columns. A
// flexible grid, or no group at all, leaves IsHorizontal as it was set.
void XUIScrollRect::CheckUpdateIsHorizontal() {
  if (layoutGrid) {
    if (layoutGrid->GetConstraint() != GridLayoutGroup::Constraint::Flexible)
      IsHorizontal = layoutGrid->GetConstraint() == GridLayoutGroup::Constraint::FixedRowCount;
  } else if (layoutH || layoutV) {
    IsHorizontal = static_cast<bool>(layoutH);
  }
}

void XUIScrollRect::CheckUpdateHV() {
  // The exchange is reached only for another movement type, so the warning comes once, at the
  // first such call, and an elastic list leaves the flag untouched.
  if (m_MovementType != MovementType::Elastic && !std::exchange(bWaringFirstMoveType, true))
    XLog::LogWarning("Only Support MovementType.Elastic");
  // The direction has to be settled before the two flags and the start axis are taken from it.
  CheckUpdateIsHorizontal();
  // At most one axis is open to dragging, and none while _disableHV is set.
  m_Horizontal = IsHorizontal && !_disableHV;
  m_Vertical = !IsHorizontal && !_disableHV;
  using StartAxis = GridLayoutGroup::StartAxis;
  // The grid fills across the scroll direction, so that entries in sequence make up whole lines.
  // In a horizontal grid of three rows, entries 0 to 2 form the first column and 3 starts the
  // second.
  if (layoutGrid) layoutGrid->SetStartAxis(IsHorizontal ? StartAxis::Vertical : StartAxis::Horizontal);
}

// Recomputes the axes at once, as the flag alone does not stop a drag.
void XUIScrollRect::SetDisableHV(bool disable) {
  _disableHV = disable;
  CheckUpdateHV();
}

// How many items make up one line across the scroll direction: the fixed rows or columns of a
// grid, and 1 for a plain row or column. A flexible grid has no such number, so it logs an error
// and counts as 1.
int XUIScrollRect::GetConstrainCount() const {
  if (!layoutGrid) return 1;
  if (layoutGrid->GetConstraint() != GridLayoutGroup::Constraint::Flexible)
    return layoutGrid->ConstraintCount();
  XLog::LogError("GridLayoutGroup UnSupport Flexible Constraint");
  return 1;
}

// The pivot and both anchors must be at the top left, which also means that the content is not
// stretched. Without content the answer is false.
bool XUIScrollRect::IsValidContentAnchorPivot() const {
  return m_Content && m_Content->Pivot() == kTopLeft && m_Content->AnchorMin() == kTopLeft &&
         m_Content->AnchorMax() == kTopLeft;
}

void XUIScrollRect::UpdateChildLayer(Transform& parent, int layer) {
  ZeltoExtensions::SetLayer(*parent.GetSceneObject(), layer, true);
}

// Ends a scroll that has pulled the list too far past its edge, in either direction: with
// scrollElasticStop at 50, an offset of -60 ends it and one of 40 does not. The result is false in
// both cases.
bool XUIScrollRect::OnElasticLateUpdate(float offset) {
  if (std::abs(offset) >= scrollElasticStop) scrolling = false;
  return false;
}

// Clears the flag as well, so that stopping the list also marks a scroll routine as over.
void XUIScrollRect::StopMovement() {
  scrolling = false;
  XScrollRect::StopMovement();
}

// The base class finishes the drag first, and centre mode then works from the state it leaves.
void XUIScrollRect::OnEndDrag(PointerEvent& event) {
  XScrollRect::OnEndDrag(event);
  CenterMode_OnEndDrag();
}

void XUIScrollRect::OnEnable() {
  XScrollRect::OnEnable();
  Initialize(kFirstPoolSize);
}

// When just the component is switched off, the object stays active and the flag is kept.
void XUIScrollRect::OnDisable() {
  // The scroll routine ends with the object's activity, and cannot say so itself.
  if (!IsOnActiveObject()) scrolling = false;
  XScrollRect::OnDisable();
}

void XUIScrollRect::OnLateUpdate() {
  XScrollRect::OnLateUpdate();
  // Asked after the base step, so a list that was switched off during it skips centre mode.
  if (IsActive()) CenterMode_OnLateUpdate();
}

// The strings are the names that scripts use, so renaming a member in C++ must leave its string
// alone, odd spellings included.
void XUIScrollRect::DescribeFields(Members<XUIScrollRect>& c) {
  using T = XUIScrollRect;
  c.Field<&T::ITEM_NAME>("ITEM_NAME");
  c.Field<&T::ITEM_TEMPLATE_NAME>("ITEM_TEMPLATE_NAME");
  c.Field<&T::HIDE_TEMPLATE_NAME>("HIDE_TEMPLATE_NAME");
  c.Field<&T::ITEM_POOL_NAME>("ITEM_POOL_NAME");
  c.Field<&T::ITEM_ROOT_NAME>("ITEM_ROOT_NAME");
  c.Field<&T::TEST_TEMPLATE_NAME>("TEST_TEMPLATE_NAME");
  c.Field<&T::TEST_HIDE_TEMPLATE_NAME>("TEST_HIDE_TEMPLATE_NAME");

  c.Field<&T::onItemDraw>("onItemDraw", Scripted);
  c.Field<&T::onItemReturn>("onItemReturn", Scripted);
  c.Field<&T::onItemReachHead>("onItemReachHead", Scripted);
  c.Field<&T::onItemReachTail>("onItemReachTail", Scripted);
  c.Field<&T::onCenterModeLateUpdate>("onCenterModeLateUpdate", Scripted);
  c.Field<&T::onCenterModeSelChange>("onCenterModeSelChange", Scripted);

  c.Field<&T::testTemplate>("testTemplate");
  c.Field<&T::testHideTemplate>("testHideTemplate");
  c.Field<&T::itemTemplate>("itemTemplate");
  c.Field<&T::hideTemplate>("hideTemplate");
  c.Field<&T::itemRoot>("itemRoot");
  c.Field<&T::csItemPool>("csItemPool");
  c.Field<&T::layoutGrid>("layoutGrid");
  c.Field<&T::layoutH>("layoutH");
  c.Field<&T::layoutV>("layoutV");
  c.Field<&T::enableLoadAnimation>("enableLoadAnimation");
  c.Field<&T::loadAnimationTime>("loadAnimationTime");
  c.Field<&T::loadCountOnce>("loadCountOnce");
  c.Field<&T::dataTotalCount>("dataTotalCount");
  c.Field<&T::elasticDragRange>("elasticDragRange");
  c.Field<&T::itemOverflowRange>("itemOverflowRange");
  c.Field<&T::refreshMode>("refreshMode");
  c.Field<&T::refreshScrollMode>("refreshScrollMode");
  c.Field<&T::refreshCustom>("refreshCustom");
  c.Field<&T::scrollMode>("scrollMode");
  c.Field<&T::scrollCustom>("scrollCustom");
  c.Field<&T::scrollSpeed>("scrollSpeed");
  c.Field<&T::scrollElasticStop>("scrollElasticStop");
  c.Field<&T::centerDragEndOffset>("centerDragEndOffset");
  c.Field<&T::IsHorizontal>("IsHorizontal");
  c.Field<&T::testMode>("testMode");
  c.Field<&T::_centerMode>("_centerMode");
  c.Field<&T::_disableHV>("_disableHV");
  c.Field<&T::_button1>("_button1");

  c.Field<&T::bWaringFirstMoveType>("bWaringFirstMoveType", Scripted);
  c.Field<&T::scrolling>("scrolling", Scripted);
  c.Field<&T::scrollToPos>("scrollToPos", Scripted);
  c.Field<&T::_isReachEnd>("_isReachEnd", Scripted);
  c.Field<&T::_centerDragEndTime>("_centerDragEndTime", Scripted);
  c.Field<&T::_centerDataPos>("_centerDataPos", Scripted);
  c.Field<&T::_spacing>("_spacing", Scripted);
  c.Field<&T::m_IsDragged>("isDragged", Scripted);
  // The same member as the entry "_isReachEnd" above, here under a second name that scripts can
  // only read.
  c.Field<&T::_isReachEnd>("isReachEnd", ReadOnly);
  c.Field<&T::_refreshCoroutine>("_refreshCoroutine", ReadOnly);
  c.Field<&T::_dataPosHead>("_dataPosHead", ReadOnly);
  c.Field<&T::_dataPosTail>("_dataPosTail", ReadOnly);
  c.Field<&T::_padding>("_padding", ReadOnly);
  c.Property<&T::IsAsyncLoadingItem>("_isAsyncLoadingItem");
  // Scripts change the head and tail positions through the setters; the raw fields above are
  // read-only.
  c.Property<&T::DataPosHead, &T::SetDataPosHead>("dataPosHead");
  c.Property<&T::DataPosTail, &T::SetDataPosTail>("dataPosTail");
  // Writing this property also updates the drag axes, whereas writing the published field
  // _disableHV changes only the flag until the next CheckUpdateHV.
  c.Property<[](T& self) { return self._disableHV; }, &T::SetDisableHV>("disableHV");
  c.Property<[](T& self) { return self._centerMode; }, &T::SetCenterMode>("centerMode");
}

void XUIScrollRect::DescribeItems(Members<XUIScrollRect>& c) {
  using T = XUIScrollRect;
  c.Method<&T::Initialize>("Initialize");
  c.Method<&T::CheckUpdateIsHorizontal>("CheckUpdateIsHorizontal");
  c.Method<&T::CheckUpdateHV>("CheckUpdateHV");
  c.Method<&T::DoDisableHV>("DoDisableHV");
  c.Method<&T::GetConstrainCount>("GetConstrainCount");
  c.Method<&T::IsValidContentAnchorPivot>("IsValidContentAnchorPivot");
  c.Method<&T::UpdateChildLayer>("UpdateChildLayer");
  c.Method<&T::GetPaddingSize>("GetPaddingSize");
  c.Method<&T::GetSpacing>("GetSpacing");
  c.Method<&T::GetItemByPos>("GetItemByPos");
  c.Method<&T::GetDataPosByItemName>("GetDataPosByItemName");
  c.Method<&T::GetDataPosOfFirstCol>("GetDataPosOfFirstCol");
  c.Method<&T::GetDataPosOfLastCol>("GetDataPosOfLastCol");
  c.Method<&T::MakeNewItem>("MakeNewItem");
  c.Method<&T::DoDrawItem>("DoDrawItem");
  c.Method<&T::ReturnUnusedItem>("ReturnUnusedItem");
  c.Method<&T::GetItemRange>("GetItemRange");
  c.Method<&T::GetItemSpacing>("GetItemSpacing");
  c.Method<&T::GetItemOffset>("GetItemOffset");
  c.Method<&T::GetItemBounds>("GetItemBounds");
  c.Method<&T::IsItemInViewBounds>("IsItemInViewBounds");
  c.Method<&T::InsertItemLineToTail>("InsertItemLineToTail");
  c.Method<&T::InsertItemLineToHead>("InsertItemLineToHead");
  c.Method<&T::RemoveItemLineFromHead>("RemoveItemLineFromHead");
  c.Method<&T::RemoveItemLineFromTail>("RemoveItemLineFromTail");
  c.Method<&T::UpdateItemOverflowRange>("UpdateItemOverflowRange");
  c.Method<&T::UpdateItems>("UpdateItems");
  c.Method<&T::UpdateItemsV>("UpdateItemsV");
  c.Method<&T::UpdateItemsH>("UpdateItemsH");
  c.Method<&T::GetElasticDragRange>("GetElasticDragRange");
  c.Method<&T::OnElasticLateUpdate>("OnElasticLateUpdate");
  c.Method<&T::OnUpdateBounds>("OnUpdateBounds");
}

void XUIScrollRect::DescribeRefreshes(Members<XUIScrollRect>& c) {
  using T = XUIScrollRect;
  // A member pointer carries no default arguments, so the values for what a script may leave out
  // are given here.
  c.Method<&T::DoRefreshToTarget>("DoRefreshToTarget", Defaults(0, ScrollTo::None));
  c.Method<&T::DoScrollToTarget>("DoScrollToTarget", Defaults(0));
  c.Method<&T::RefreshToTarget>("RefreshToTarget");
  c.Method<&T::SyncRefreshToTarget>("SyncRefreshToTarget");
  c.Method<&T::AsyncRefreshToTarget>("AsyncRefreshToTarget");
  c.Method<&T::ScrollToTarget>("ScrollToTarget");
  c.Method<&T::CoScrollToTarget>("CoScrollToTarget");
  c.Method<&T::RefreshSimpleScroll>("RefreshSimpleScroll");
  c.Method<&T::InitFormFirst>("InitFormFirst");
  c.Method<&T::InitFromLast>("InitFromLast");
  c.Method<&T::DelayResetPos>("DelayResetPos");
  c.Method<&T::ResetPos>("ResetPos");
  c.Method<&T::GetDataPosOnCurrentFirst>("GetDataPosOnCurrentFirst");
  c.Method<&T::GetDataPosOnLastPageFirst>("GetDataPosOnLastPageFirst");
  c.Method<&T::GetDataPosOnFirstPageFirst>("GetDataPosOnFirstPageFirst");
  c.Method<&T::ClearItemList>("ClearItemList");
  c.Method<&T::DrawItemByPos>("DrawItemByPos");
  c.Method<&T::DrawItemAll>("DrawItemAll");
  c.Method<&T::AddItemByDataPos>("AddItemByDataPos");
  c.Method<&T::RemoveItemByDataPos>("RemoveItemByDataPos");
}

void XUIScrollRect::DescribeModes(Members<XUIScrollRect>& c) {
  using T = XUIScrollRect;
  // Scripts pass the axis as a whole number, which is looked up in kAxes to get the typed axis
  // that the method takes.
  c.Method<[](T& self, float value, int axis) { self.SetNormalizedPosition(value, At(kAxes, axis)); }>(
      "SetNormalizedPosition");
  c.Method<&T::UpdateScrollbars>("UpdateScrollbars");
  c.Method<&T::GetHorizontalNormalizedPosition>("GetHorizontalNormalizedPosition");
  c.Method<&T::GetVerticalNormalizedPosition>("GetVerticalNormalizedPosition");
  c.Method<&T::GetItemBoundsCenterOffset>("GetItemBoundsCenterOffset");
  c.Method<&T::GetDataPosOfCenterNearest>("GetDataPosOfCenterNearest");
  c.Method<&T::CenterMode_OnLateUpdate>("CenterMode_OnLateUpdate");
  c.Method<&T::CenterMode_OnEndDrag>("CenterMode_OnEndDrag");
  c.Method<&T::TestMode>("TestMode");
  c.Method<&T::TestCreateTemplate>("TestCreateTemplate");
  c.Method<&T::TestAddChildItem>("TestAddChildItem");
  c.Method<&T::TestAddRectTransformAnchorTopLeft>("TestAddRectTransformAnchorTopLeft");
  c.Method<&T::TestAddRectTransformAnchorStretch>("TestAddRectTransformAnchorStretch");
  c.Method<&T::TestOnDrawItem>("TestOnDrawItem");
}

// The four parts add to one and the same description, so a new member needs an entry in just one
// of them.
void XUIScrollRect::Describe(Class<XUIScrollRect, XScrollRect>& c) {
  c.Publish("XFrameWork.XUIScrollRect");
  DescribeFields(c);
  DescribeItems(c);
  DescribeRefreshes(c);
  DescribeModes(c);
}
ENGINE_CLASS(XUIScrollRect);
// Enumerators are listed by name here and below, so a new one has to be added to its list before
// scripts can see it.
ENGINE_ENUM(XUIScrollRect::FromHeadTail, "XFrameWork.XUIScrollRect.FromHeadTail", None, Head, Tail);
ENGINE_ENUM(XUIScrollRect::RefreshTo, "XFrameWork.XUIScrollRect.RefreshTo", Top, Bottom, Custom, Solid);
ENGINE_ENUM(XUIScrollRect::ScrollTo, "XFrameWork.XUIScrollRect.ScrollTo", None, Top, Bottom, Line, AnchorTop,
            AnchorCenter, AnchorBottom);

}  // namespace XFrameWork
