#pragma once

#include <set>

#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "ui/pool/XSimplePool.h"

namespace XFrameWork {

// A horizontal carousel that loops, with an item for every entry. When the row runs out at one end, the item
// at the other end is moved there. So a data index stays with its entry, and a row position does not.
class XUICircleScroll : public Engine::ScrollView {
 public:
  using Item = Engine::Handle<Engine::RectTransform>;
  // Normal glides to one item and stops; Auto drifts.
  enum class MoveType { Normal = 1, Auto };
  // Each is told the item and its data index.
  using OnItemDraw = Engine::Callback<void(Item item, int dataPos)>;
  using OnItemReturn = OnItemDraw;
  using OnItemCenter = OnItemDraw;

  static inline std::string ITEM_NAME = "item";
  static inline std::string ITEM_TEMPLATE_NAME = "ItemTemplate";
  static inline std::string HIDE_TEMPLATE_NAME = "HideTemplate";
  static inline std::string ITEM_POOL_NAME = "ItemPool";
  static inline std::string ITEM_ROOT_NAME = "ItemRoot";

  // The scripts call both: the first once, the second for each set of data.
  void Initialize(int poolSize);
  void InitItemList();

  void SetMoveType(MoveType moveType, float speed);
  // Whether it can be dragged.
  void SetClickStatus(bool click) { _click = click; }
  void StartMove(bool isStop, bool isLeft);
  void MoveOneStep(bool isLeft);
  // These take and give row positions.
  void MoveToCenter(int index);
  void OnClickItem(int index) { MoveToCenter(index); }
  void OnMoveToCenter(int index);
  Engine::Vector2 GetDestination(int index);
  int GetNearestIndex(Engine::Vector2 position);
  void ResetItemPosIndex();

  Item MakeNewItem(int index);
  void DoDrawItem(Engine::RectTransform& item, int index);
  void ReturnUnusedItem(Engine::RectTransform& item, int dataIndex);
  bool InsertAtHead();
  bool InsertAtTail();
  bool RemoveFromHead();
  bool RemoveFormTail();
  bool UpdateItems(Engine::Bounds viewBounds, Engine::Bounds contentBounds) override;
  // The template's preferred width, which holds for every item.
  float GetItemSize();
  int GetConstrainCount() const { return 1; }
  void UpdateChildLayer(Engine::Transform& parent, int layer);

  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;
  void OnEnable() override {}
  void OnLateUpdate() override;

  static void Describe(Engine::Class<XUICircleScroll, Engine::ScrollView>& c);

  OnItemDraw onItemDraw;
  OnItemReturn onItemReturn;
  OnItemCenter onCenter;
  Engine::Handle<Engine::SceneObject> itemTemplate;
  Engine::Handle<Engine::SceneObject> itemRoot;
  Engine::Handle<XSimplePool> csItemPool;
  Engine::Handle<Engine::HorizontalLayoutGroup> layoutH;
  int dataTotalCount = 0;
  // The entry that starts in the middle; one out of range means the middle entry.
  int defaultIndex = -1;
  // Only the scripts use these two.
  Engine::Handle<Engine::SceneObject> hideTemplate;
  int circleCnt = 5;

 protected:
  void SetContentAnchoredPosition(Engine::Vector2 position) override;

 private:
  Engine::HorizontalLayoutGroup& Row() const {
    return Engine::Require(layoutH, "the carousel's row (call Initialize)");
  }
  float Pitch() { return GetItemSize() + Row().Spacing(); }
  int ItemCount() const { return m_Content ? m_Content->ChildCount() : 0; }
  Engine::RectTransform& ItemAt(int index) const;
  int Wrapped(int64_t index) const;
  bool Remove(int& end, int step);
  Item Insert(int& end, int step);
  void ClearRow();
  Engine::Task DelayUpdateBound();
  void MoveRowBy(float distance);
  void Glide(float stride);

  int _itemTotal = 0;
  // The data indexes of the first and the last item.
  int _headIndex = 0;
  int _tailIndex = 0;
  float _speed = 500;
  bool _stopMoving = true;
  // Row positions: where it is going, and what it last reported in the middle.
  int _desIndex = -1;
  int _centerIndex = -1;
  bool _click = true;
  // The data indexes that have an item.
  std::set<int> _record;
  MoveType _moveType = MoveType::Normal;
  bool _isLeftMove = true;
};

}  // namespace XFrameWork
