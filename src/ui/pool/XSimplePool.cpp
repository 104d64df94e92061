/*
 * Hands out copies of a template and takes them back for reuse. Idle copies wait on a stack; a
 * request pops one, and if there is none, the pool grows by the count its mode gives and the pop
 * is tried again. New and returned copies reach the stack by the same path, InsertObjectToPool.
 * The number of copies out is counted as they leave and return, and it sets the growth in Double
 * mode.
 */
#include "ui/pool/XSimplePool.h"

#include "core/log/XLog.h"
#include "engine/scene/Template.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XSimplePool::InitPool() { IsValid() ? GlowUp(poolInitSize) : XLog::LogError("itemTemplate must set"); }

void XSimplePool::GlowUp(int addCount) {
  // The limit is for one call, not for the whole pool. A count of zero or less passes and makes
  // nothing.
  if (addCount > kMaxCopies)
    throw RangeError(Concat("a pool cannot make ", addCount, " copies at once, only up to ", kMaxCopies));
  for (int i = 0; i < addCount; ++i)
    InsertObjectToPool(*Template::Instantiate(Require(itemTemplate, "itemTemplate"), GetTransform()));
}

void XSimplePool::InsertObjectToPool(SceneObject& object) {
  object.SetActive(false);
  // Deactivating can run handlers that destroy the object, so this is checked afterwards, before a
  // dead copy could reach the stack.
  if (object.IsDestroyed()) return;
  objectStack.emplace_back(&object);
  object.GetTransform()->SetParent(GetTransform(), false);
}

int XSimplePool::GrowthCount() const {
  if (poolMaxSize > 0 && GetPoolChildCount() >= poolMaxSize) return 0;
  switch (glowUpMode) {
    case GlowUpMode::Increment: return 1;
    // With 8 copies out and none idle, 8 more are made, which brings the total to 16.
    case GlowUpMode::Double: return objectOutCount;
    case GlowUpMode::Custom: return glowUpCustom;
  }
  return 0;
}

// Passes over the copies that somebody has destroyed.
Handle<SceneObject> XSimplePool::PopIdle() {
  Handle<SceneObject> object;
  while (!object && !objectStack.empty()) {
    object = objectStack.back();
    objectStack.pop_back();
  }
  return object;
}

Handle<SceneObject> XSimplePool::GetObjectFromPool(bool bAutoActive) {
  if (!IsValid()) return nullptr;
  Handle<SceneObject> object = PopIdle();
  if (!object) {
    GlowUp(GrowthCount());
    object = PopIdle();
  }
  if (!object) return nullptr;
  // The comparison adds 1 or 0, so the count stops at INT_MAX instead of overflowing; scripts can
  // write this field too.
  objectOutCount += objectOutCount < INT_MAX;
  if (bAutoActive) object->SetActive(true);
  return object;
}

void XSimplePool::ReturnObjectToPool(Transform& transform) {
  objectOutCount -= objectOutCount > INT_MIN;
  InsertObjectToPool(*transform.GetSceneObject());
}

// Copies that are out are not destroyed, but they are no longer counted.
void XSimplePool::ClearPool() {
  while (const Handle<SceneObject> object = PopIdle()) DestroyNow(object);
  objectOutCount = 0;
}

void XSimplePool::Describe(Class<XSimplePool, Component>& c) {
  c.Publish("XFrameWork.XSimplePool");
  c.Field<&XSimplePool::glowUpMode>("glowUpMode");
  c.Field<&XSimplePool::itemTemplate>("itemTemplate");
  c.Field<&XSimplePool::poolMaxSize>("poolMaxSize");
  c.Field<&XSimplePool::poolInitSize>("poolInitSize");
  c.Field<&XSimplePool::glowUpCustom>("glowUpCustom");
  c.Field<&XSimplePool::objectStack>("objectStack", Scripted);
  c.Field<&XSimplePool::objectOutCount>("objectOutCount", Scripted);

  c.Method<&XSimplePool::IsValid>("IsValid");
  c.Method<&XSimplePool::InitPool>("InitPool");
  c.Method<&XSimplePool::GlowUp>("GlowUp");
  c.Method<&XSimplePool::InsertObjectToPool>("InsertObjectToPool");
  c.Method<&XSimplePool::GetPoolChildCount>("GetPoolChildCount");
  c.Method<&XSimplePool::GetObjectFromPool>("GetObjectFromPool");
  c.Method<&XSimplePool::ReturnObjectToPool>("ReturnObjectToPool");
  c.Method<&XSimplePool::ClearPool>("ClearPool");
}
ENGINE_CLASS(XSimplePool);
ENGINE_ENUM(XSimplePool::GlowUpMode, "XFrameWork.XSimplePool.GlowUpMode", Increment, Double, Custom);

}  // namespace XFrameWork
