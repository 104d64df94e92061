#pragma once

#include "core/util/ButtonHAttribute.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "ui/pool/XSimplePool.h"
#include "ui/scroll/XScrollRect.h"

namespace XFrameWork {

// The recycling list and grid. Of the scripts' dataTotalCount entries only those near the view have items:
// the content's child i shows position head + i. Whole lines come and go at both ends as the content moves.
class XUIScrollRect : public XScrollRect {
 public:
  using Item = Engine::Handle<Engine::RectTransform>;
  using ObjectHandle = Engine::Handle<Engine::SceneObject>;

  enum class FromHeadTail { None, Head, Tail };
  // Solid starts at the first entry with no glide.
  enum class RefreshTo { Top, Bottom, Custom, Solid };
  enum class ScrollTo { None, Top, Bottom, Line, AnchorTop, AnchorCenter, AnchorBottom };

  // The last argument is true for a redraw of what the item shows already.
  using OnItemDraw = Engine::Callback<void(Item item, int dataPos, FromHeadTail from, bool bReset)>;
  using OnItemReturn = Engine::Callback<void(Item item, int dataPos)>;
  using OnItemReachHead = Engine::Callback<void(bool reached)>;
  using OnItemReachTail = Engine::Callback<void(bool reached)>;
  // The last argument is 1 in the middle, and 0 a view's length away from it.
  using OnCenterModeLateUpdate = Engine::Callback<void(Item item, int dataPos, float closeness)>;
  using OnCenterModeSelChange = Engine::Callback<void(Item item, int dataPos)>;

  static inline std::string ITEM_NAME = "item";
  static inline std::string ITEM_TEMPLATE_NAME = "ItemTemplate";
  static inline std::string HIDE_TEMPLATE_NAME = "HideTemplate";
  static inline std::string ITEM_POOL_NAME = "ItemPool";
  static inline std::string ITEM_ROOT_NAME = "ItemRoot";
  static inline std::string TEST_TEMPLATE_NAME = "TestTemplate";
  static inline std::string TEST_HIDE_TEMPLATE_NAME = "TestHideTemplate";

  // Set-up and orientation.
  void Initialize(int poolSize);
  void CheckUpdateIsHorizontal();
  void CheckUpdateHV();
  void SetDisableHV(bool disable);
  void DoDisableHV() { SetDisableHV(!_disableHV); }
  // The items in a line.
  int GetConstrainCount() const;
  bool IsValidContentAnchorPivot() const;
  void UpdateChildLayer(Engine::Transform& parent, int layer);
  float GetPaddingSize() const { return _padding->Total(ScrollAxis()); }
  // As it was at the set-up; GetItemSpacing asks the group.
  float GetSpacing() const { return _spacing[ScrollAxis()]; }

  // The drawn window: from the head up to, and without, the tail.
  int DataPosHead() const { return _dataPosHead; }
  int DataPosTail() const { return _dataPosTail; }
  void SetDataPosHead(int dataPos);
  void SetDataPosTail(int dataPos);
  Item GetItemByPos(int dataPos) const;
  // 0, with an error line, for a name of another form.
  int GetDataPosByItemName(std::string_view name) const;
  int GetDataPosOfFirstCol(int dataPos, int count) const;
  int GetDataPosOfLastCol(int dataPos, int count) const;

  // Items.
  Item MakeNewItem(int dataPos, FromHeadTail fromHeadTail);
  void DoDrawItem(Engine::RectTransform& item, int dataPos, FromHeadTail fromHeadTail, bool bReset);
  void ReturnUnusedItem(Engine::RectTransform& item, int dataPos);
  // The length of a line. Without an item, the scripts draw the position into the measuring copy.
  float GetItemRange(const Item& item, int dataPos, bool bWithSpacing);
  float GetItemSpacing() const;
  // The move of the content that goes that far towards later positions.
  Engine::Vector2 GetItemOffset(float range) const;
  Engine::Bounds GetItemBounds(int dataPos) const;
  bool IsItemInViewBounds(int dataPos) const;

  // Lines. Each gives the line's length, or 0 when it did nothing.
  float InsertItemLineToTail();
  float InsertItemLineToHead();
  float RemoveItemLineFromHead();
  float RemoveItemLineFromTail();
  void UpdateItemOverflowRange(float range);
  bool UpdateItemsV(Engine::Bounds viewBounds, Engine::Bounds contentBounds);
  bool UpdateItemsH(Engine::Bounds viewBounds, Engine::Bounds contentBounds);

  // Refreshes and scrolls.
  void RefreshToTarget() { DoRefreshToTarget(refreshMode, refreshCustom, refreshScrollMode); }
  void DoRefreshToTarget(RefreshTo toMode, int toCustom, ScrollTo toScrollMode);
  void SyncRefreshToTarget(RefreshTo toMode, int start, ScrollTo toScrollMode);
  Engine::Task AsyncRefreshToTarget(RefreshTo toMode, int start, ScrollTo toScrollMode);
  bool IsAsyncLoadingItem() const { return _isAsyncLoadingItem && _refreshCoroutine.IsRunning(); }
  void ScrollToTarget() { DoScrollToTarget(scrollMode, scrollCustom); }
  void DoScrollToTarget(ScrollTo toMode, int toCustom);
  Engine::Task CoScrollToTarget(ScrollTo anchor, int target);
  // Draws only what fits the view, from one end, into the items that are there.
  void RefreshSimpleScroll(RefreshTo toMode);
  void InitFormFirst();
  void InitFromLast();
  Engine::Task DelayResetPos();
  void ResetPos();
  int GetDataPosOnCurrentFirst() const;
  int GetDataPosOnLastPageFirst();
  int GetDataPosOnFirstPageFirst();

  // Edits.
  void ClearItemList();
  void DrawItemByPos(int dataPos);
  void DrawItemAll();
  void AddItemByDataPos(int dataPos);
  void RemoveItemByDataPos(int dataPos);

  // The centre mode makes a picker of the list.
  void SetCenterMode(bool on);
  float GetItemBoundsCenterOffset(int dataPos) const;
  int GetDataPosOfCenterNearest() const;
  void CenterMode_OnLateUpdate();
  void CenterMode_OnEndDrag();

  // Over all the data, as if every entry were as long as the drawn ones are on average; 0 is the first entry.
  float GetHorizontalNormalizedPosition() override { return PositionAlong(Engine::kAxisX); }
  float GetVerticalNormalizedPosition() override { return PositionAlong(Engine::kAxisY); }
  void SetNormalizedPosition(float value, Engine::Axis axis) override;

  // The buttons that an editor's property panel shows for trying the view in play mode.
  static inline const ButtonHAttribute testButtons{
      true, 20, {"TestMode", "RefreshToTarget", "ScrollToTarget", "DoDisableHV"}};
  // The test mode shows plain shapes and numbers in place of the template.
  void TestMode();
  void TestCreateTemplate();
  Item TestAddChildItem(Engine::Transform& parent, int index);
  Item TestAddRectTransformAnchorTopLeft(Engine::SceneObject& object);
  Item TestAddRectTransformAnchorStretch(Engine::SceneObject& object);
  void TestOnDrawItem(Engine::RectTransform& item, int dataPos);

  float GetElasticDragRange() override { return elasticDragRange; }
  bool UpdateItems(Engine::Bounds viewBounds, Engine::Bounds contentBounds) override;
  bool OnElasticLateUpdate(float offset) override;
  bool OnUpdateBounds() override;
  void StopMovement() override;
  void OnEndDrag(Engine::PointerEvent& event) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  static void Describe(Engine::Class<XUIScrollRect, XScrollRect>& c);

  OnItemDraw onItemDraw;
  // Told when the item is back in the pool.
  OnItemReturn onItemReturn;
  // Told true when the first, or the last, entry gets an item, and false when it loses it.
  OnItemReachHead onItemReachHead;
  OnItemReachTail onItemReachTail;
  OnCenterModeLateUpdate onCenterModeLateUpdate;
  OnCenterModeSelChange onCenterModeSelChange;

  ObjectHandle testTemplate;
  ObjectHandle testHideTemplate;
  ObjectHandle itemTemplate;
  // The measuring copy.
  ObjectHandle hideTemplate;
  ObjectHandle itemRoot;
  Engine::Handle<XSimplePool> csItemPool;
  Engine::Handle<Engine::GridLayoutGroup> layoutGrid;
  Engine::Handle<Engine::HorizontalLayoutGroup> layoutH;
  Engine::Handle<Engine::VerticalLayoutGroup> layoutV;

  // Whether a refresh goes in stages: of loadCountOnce items, or else of one line.
  bool enableLoadAnimation = true;
  float loadAnimationTime = 0;
  int loadCountOnce = 0;
  // Negative for data without bounds.
  int dataTotalCount = 0;
  float elasticDragRange = 1;
  // How much stays drawn beyond each edge of the view.
  float itemOverflowRange = 200;
  RefreshTo refreshMode = RefreshTo::Top;
  ScrollTo refreshScrollMode = ScrollTo::None;
  int refreshCustom = 0;
  ScrollTo scrollMode = ScrollTo::Top;
  int scrollCustom = 0;
  float scrollSpeed = 1;
  // A scroll gives up when it has pushed the content this far past an end.
  float scrollElasticStop = 50;
  // After a drag, the nearest entry is centred once the speed is down to this.
  float centerDragEndOffset = 200;
  bool bWaringFirstMoveType = false;
  bool scrolling = false;
  int scrollToPos = 0;
  bool IsHorizontal = false;
  bool testMode = false;

 private:
  static constexpr int kFirstPoolSize = 5;
  static constexpr Engine::Vector2 kTopLeft{0, 1};

  // A stretch of an axis, in a sense that grows towards later positions: rightwards, or downwards.
  struct Span {
    Span(const Engine::Bounds& box, Engine::Axis axis);
    float Length() const { return end - start; }
    float Middle() const { return (start + end) / 2; }

    float start;
    float end;
  };

  // Notices when a script's handler has refreshed, cleared or destroyed the list, which ends the work that
  // was going on.
  class Watch {
   public:
    explicit Watch(const XUIScrollRect& list) : mList(list), mGeneration(list.mGeneration) {}
    bool IsBroken() const {
      return !mList.m_Content || mList.IsDestroyed() || mList.mGeneration != mGeneration;
    }

   private:
    const XUIScrollRect& mList;
    uint32_t mGeneration;
  };

  static void DescribeFields(Engine::Members<XUIScrollRect>& c);
  static void DescribeItems(Engine::Members<XUIScrollRect>& c);
  static void DescribeRefreshes(Engine::Members<XUIScrollRect>& c);
  static void DescribeModes(Engine::Members<XUIScrollRect>& c);

  Engine::Axis ScrollAxis() const { return IsHorizontal ? Engine::kAxisX : Engine::kAxisY; }
  Span SpanOf(const Engine::Bounds& box) const { return {box, ScrollAxis()}; }
  float ViewLength() const { return ViewRect().Size()[ScrollAxis()]; }
  Engine::Handle<Engine::LayoutGroup> Group() const;
  int ItemCount() const { return m_Content ? m_Content->ChildCount() : 0; }
  bool HasDrawnLast() const { return dataTotalCount >= 0 && _dataPosTail >= dataTotalCount; }
  bool IsMoving() const { return m_Dragging || !Engine::NearlyEqual(m_Velocity, Engine::Vector2()); }

  bool FindLayoutGroups();
  ObjectHandle MakeMeasuringCopy(const Engine::SceneObject& original, const std::string& name);
  Item TakeItem(int dataPos);
  float MeasureUndrawn(int dataPos);
  // The item's length with the spacing; nothing when the work must end.
  std::optional<float> AppendItem(FromHeadTail fromHeadTail);
  std::optional<float> PrependItem();
  std::optional<float> ReturnChild(int index);
  void ReturnAllItems();
  bool UpdateLines(Span view, Span content);
  bool FillTail(const Span& view, Span& content);
  bool FillHead(const Span& view, Span& content);
  void Leap(Span& content, float edge, float lineLength);
  bool TrimHead(const Span& view, Span& content);
  bool TrimTail(const Span& view, Span& content);

  void StopStagedRefresh();
  void StopRoutines();
  void FinishRefresh(RefreshTo toMode, int start, ScrollTo toScrollMode);
  float DistanceTo(ScrollTo anchor, int target);
  int CountThatFits(int first, int step);
  void MatchItemCount(int needed);
  float LengthAt(int dataPos) { return GetItemRange(GetItemByPos(dataPos), dataPos, true); }
  int LinesPerPage();
  void RenameItemsFrom(int dataPos);
  void InsertDrawn(int dataPos);
  void RemoveBeforeHead();
  void RemoveDrawn(int dataPos);

  void GlideToCenterIfDue();
  bool HasPositions() const { return m_Content && dataTotalCount > 0 && _dataPosHead < _dataPosTail; }
  // How far the view is from the first entry, and how far it can go.
  std::pair<float, float> Progress(Engine::Axis axis) const;
  float PositionAlong(Engine::Axis axis) const;
  float HandleSize(Engine::Axis axis, float offset) const override;
  void SwitchTemplate(const ObjectHandle& newTemplate);

  bool _centerMode = false;
  bool _isReachEnd = false;
  Engine::Task _refreshCoroutine;
  bool _isAsyncLoadingItem = false;
  // Unscaled; 0 while no glide is due.
  float _centerDragEndTime = 0;
  int _centerDataPos = -1;
  int _dataPosHead = 0;
  int _dataPosTail = 0;
  bool _disableHV = false;
  // Only the scripts use it.
  bool _button1 = false;
  std::shared_ptr<Engine::Padding> _padding = std::make_shared<Engine::Padding>();
  Engine::Vector2 _spacing;
  uint32_t mGeneration = 0;
};

}  // namespace XFrameWork
