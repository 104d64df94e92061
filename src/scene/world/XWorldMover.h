#pragma once

#include <unordered_map>

#include "engine/anim/Tween.h"

namespace XFrameWork {

// Moves world objects over the ground and tells the game table of each step ("BigWorldObjMoveUpdate") and
// of the arrival ("BigWorldObjMoveEnd"), with the instance id of the object's transform.
class XWorldMover {
 public:
  // The one instance, made on first use.
  static const std::shared_ptr<XWorldMover>& Ins();

  // A second move of an object waits until the scripts remove the first, also after it has arrived.
  void CreateMoveTrans(const Engine::Handle<Engine::Transform>& trans, float endX, float endZ, float time);
  // Without an arrival report.
  void RemoveMoveTrans(int32_t instId);
  void RemoveAllMover();

  static void Describe(Engine::Class<XWorldMover>& c);

 private:
  std::unordered_map<int32_t, std::shared_ptr<Engine::Sequence>> seqMap;
};

}  // namespace XFrameWork
