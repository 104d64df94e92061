#pragma once

#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// One repetition of a layer's content.
struct LayerBlockData {
  void AddBlock(Engine::Handle<Engine::Transform> trans) { m_BlockList.push_back(std::move(trans)); }
  void Clear() { m_BlockList.clear(); }
  // Copies the objects of `from`, and puts the copies `offset` further along x.
  void CloneFrom(const LayerBlockData& from, float offset);
  void MoveBlock(float moveX);
  bool CheckInView(float minX, float maxX) const { return !(m_MaxX < minX || maxX < m_MinX); }

  // Whether it holds the layer's own children.
  bool m_IsOrigin = false;
  // Along the layer's local x.
  float m_MinX = 0;
  float m_MaxX = 0;
  std::vector<Engine::Handle<Engine::Transform>> m_BlockList;
};

}  // namespace XFrameWork
