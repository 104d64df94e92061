#pragma once

#include "worldmap/XSuperMapHelper.h"

namespace XFrameWork::SuperMap {

// A quadtree of a fixed depth, complete from the start. An item lies in every leaf that it belongs in, so a
// query can find it more than once. T is cheap to copy, such as a pointer.
template <class T>
class XQuadTree {
 public:
  // Whether an item belongs in an area.
  using CastFunc = std::function<bool(const T&, const Engine::Rect&)>;

  static int32_t GenDepth(int64_t dataNums) { return dataNums < 200 ? 0 : dataNums < 500 ? 1 : 2; }

  XQuadTree(const Engine::Rect& rect, int32_t depth, CastFunc castFunc)
      : mRect(rect), mRectCastFunc(std::move(castFunc)) {
    if (depth <= 0) return;
    for (size_t i = 0; i < 4; ++i) mChildren.push_back(CreateNode(Quarter(i), depth - 1));
  }

  bool Insert(const T& data) {
    if (!mRectCastFunc(data, mRect)) return false;
    if (IsLeaf()) mList.push_back(data);
    for (XQuadTree& child : mChildren) child.Insert(data);
    return true;
  }
  void InsertArray(std::span<const T> array) {
    for (const T& data : array) Insert(data);
  }
  void InsertList(const std::vector<T>& list) { InsertArray(list); }

  // Only a leaf tells whether it held the item.
  bool Remove(const T& data) {
    if (!mRectCastFunc(data, mRect)) return false;
    for (XQuadTree& child : mChildren) child.Remove(data);
    const auto found = std::ranges::find(mList, data);
    if (found == mList.end()) return !IsLeaf();
    mList.erase(found);
    return true;
  }

  // Appends the items that pass `queryCastFunc(item, region)`, from the leaves that overlap the region.
  template <class Cast>
  void Query(const Engine::Rect& region, std::vector<T>& resultList, const Cast& queryCastFunc) const {
    if (!IsInRect(region)) return;
    for (const T& item : mList) {
      if (queryCastFunc(item, region)) resultList.push_back(item);
    }
    for (const XQuadTree& child : mChildren) child.Query(region, resultList, queryCastFunc);
  }

  bool IsInRect(const Engine::Rect& rect) const { return mRect.Overlaps(rect); }

  // Empties the tree and lays it over another area, at the depth that it has.
  void Reset(const Engine::Rect& rect) {
    mRect = rect;
    mList.clear();
    for (size_t i = 0; i < mChildren.size(); ++i) mChildren[i].Reset(Quarter(i));
  }

  // Empties the tree and removes its debug rectangles.
  void Clear() {
    if (mGizmosData) XSuperMapHelper::RemoveGizmos(std::exchange(mGizmosData, nullptr));
    mList.clear();
    for (XQuadTree& child : mChildren) child.Clear();
  }

  // A debug rectangle for each leaf, whose id is its place in its parent.
  void DrawGizmos(int32_t id) {
    constexpr Color kYellow{1, 0.92156863f, 0.015686275f};
    for (size_t i = 0; i < mChildren.size(); ++i) mChildren[i].DrawGizmos(static_cast<int32_t>(i));
    if (!IsLeaf()) return;
    const Engine::Rect inner{mRect.x + 1, mRect.y + 1, mRect.width - 2, mRect.height - 2};
    if (mGizmosData) {
      mGizmosData->SetRect(inner);
    } else {
      mGizmosData = XSuperMapHelper::ShowGizmos(id, inner, kYellow);
    }
  }

 private:
  XQuadTree CreateNode(const Engine::Rect& rect, int32_t depth) const { return {rect, depth, mRectCastFunc}; }
  bool IsLeaf() const { return mChildren.empty(); }
  // Lower left, upper left, lower right, upper right.
  Engine::Rect Quarter(size_t index) const {
    const Vector2 half = mRect.Size() / 2.f;
    return {index & 2 ? mRect.x + half.x : mRect.x, index & 1 ? mRect.y + half.y : mRect.y, half.x, half.y};
  }

  Engine::Rect mRect;
  // Of a leaf.
  std::vector<T> mList;
  // Four, or none.
  std::vector<XQuadTree> mChildren;
  CastFunc mRectCastFunc;
  GizmosDataPtr mGizmosData;
};

}  // namespace XFrameWork::SuperMap
