#include "scene/world/XWorldMover.h"

#include "engine/script/Class.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {

using namespace Engine;

const std::shared_ptr<XWorldMover>& XWorldMover::Ins() {
  // Never destroyed, so that no move outlives it at exit.
  static const auto* instance = new std::shared_ptr<XWorldMover>(std::make_shared<XWorldMover>());
  return *instance;
}

void XWorldMover::CreateMoveTrans(const Handle<Transform>& trans, float endX, float endZ, float time) {
  RequireFinite(endX, "endX");
  RequireFinite(endZ, "endZ");
  if (!trans) return;
  const int32_t instId = trans->GetInstanceID();
  if (seqMap.contains(instId)) return;
  // The move ends with its object; the sequence goes on without it and still reports the arrival.
  const TweenPtr move = Tween::Move(*trans, {endX, 0, endZ}, time)->OnUpdate([instId, trans] {
    if (trans && XLuaManager::gInstance) XLuaManager::BigWorldObjMoveUpdate(instId);
  });
  const auto sequence = Sequence::New()->Append(move);
  sequence->OnComplete([instId] {
    if (XLuaManager::gInstance) XLuaManager::BigWorldObjMoveEnd(instId);
  });
  seqMap.emplace(instId, sequence);
}

void XWorldMover::RemoveMoveTrans(int32_t instId) {
  const auto found = seqMap.find(instId);
  if (found == seqMap.end()) return;
  const std::shared_ptr<Sequence> sequence = std::move(found->second);
  seqMap.erase(found);
  sequence->Kill();
}

void XWorldMover::RemoveAllMover() {
  // Taken first: a script may start a move again while they are being killed.
  for (auto& [instId, sequence] : std::exchange(seqMap, {})) sequence->Kill();
}

void XWorldMover::Describe(Class<XWorldMover>& c) {
  c.Publish("XFrameWork.XWorldMover");
  c.Property<&XWorldMover::Ins>("Ins");
  c.Method<&XWorldMover::CreateMoveTrans>("CreateMoveTrans");
  c.Method<&XWorldMover::RemoveMoveTrans>("RemoveMoveTrans");
  c.Method<&XWorldMover::RemoveAllMover>("RemoveAllMover");
}
ENGINE_CLASS(XWorldMover);

}  // namespace XFrameWork
