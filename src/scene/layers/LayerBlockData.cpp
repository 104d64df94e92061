/*
 * Makes further copies of a block of layer objects and shifts a block's objects together with its
 * recorded range.
 */
#include "scene/layers/LayerBlockData.h"

#include "engine/scene/Template.h"

namespace XFrameWork {

using namespace Engine;

void LayerBlockData::CloneFrom(const LayerBlockData& from, float offset) {
  Clear();
  m_MinX = from.m_MinX;
  m_MaxX = from.m_MaxX;
  for (const Handle<Transform>& original : from.m_BlockList) {
    // Destroyed objects are skipped. Copies share the original's parent, so the offset applies in
    // the same local space.
    if (original)
      AddBlock(Template::Instantiate(*original->GetSceneObject(), original->Parent())->GetTransform());
  }
  MoveBlock(offset);
}

void LayerBlockData::MoveBlock(float moveX) {
  m_MinX += moveX;
  m_MaxX += moveX;
  for (const Handle<Transform>& trans : m_BlockList) {
    if (trans) trans->SetLocalPosition(trans->LocalPosition() + kRight * moveX);
  }
}

}  // namespace XFrameWork
