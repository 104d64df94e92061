#include "engine/reflect/Object.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/StackTrace.h"

namespace Engine {
namespace {

struct Queues {
  std::vector<Handle<Object>> doomed;
  // Collectable objects that lost their last handle; each entry is a handle again.
  std::vector<Handle<Object>> orphans;
  std::vector<Object*> retired;
};

// Never destroyed, because handles in statics are dropped after main has returned.
Queues& GetQueues() {
  static auto& queues = *new Queues;
  return queues;
}

int32_t gLastInstanceId = 0;

}  // namespace

void HandleBase::ThrowMissing(const std::type_info& type) { ThrowNull("the " + ShortTypeName(type)); }

void HandleBase::OnLastHandle(ObjectCell* cell) {
  if (!cell->object) {
    delete cell;
  } else if (cell->collectable) {
    GetQueues().orphans.emplace_back(cell->object);
  }
}

Object::Object() : mCell(new ObjectCell{this}), mInstanceId(++gLastInstanceId) {}

// The cell is still here only when a constructor has thrown.
Object::~Object() {
  if (!mCell) return;
  const Handle last(this);
  mCell->object = nullptr;
}

const ClassInfo& Object::GetClass() const {
  if (!mClass) mClass = &ClassOf(typeid(*this));
  return *mClass;
}

std::string Object::ToString() const { return Name() + " (" + GetClass().name + ")"; }

void Object::Retire() {
  if (!mCell) return;
  const Handle last(this);
  mBeingDestroyed = true;
  std::exchange(mCell, nullptr)->object = nullptr;
  GetQueues().retired.push_back(this);
}

void Object::MakeCollectable() { mCell->collectable = true; }

void Object::Succeed(Object& other) {
  std::swap(mCell, other.mCell);
  std::swap(mInstanceId, other.mInstanceId);
  mCell->object = this;
  other.mCell->object = &other;
  other.Retire();
}

void Destroy(const HandleBase& object) {
  if (!object) return;
  object.GetObject()->CheckDestroyable();
  GetQueues().doomed.emplace_back(object.GetObject());
}

void DestroyNow(const HandleBase& object) {
  Object* doomed = object.GetObject();
  if (!doomed || doomed->mBeingDestroyed) return;
  doomed->CheckDestroyable();
  doomed->mBeingDestroyed = true;
  doomed->RunDestruction();
}

void FlushDestroyed() {
  Queues& queues = GetQueues();
  // Each stage can feed the others: a teardown asks for more, and a destructor drops handles.
  while (!queues.doomed.empty() || !queues.orphans.empty() || !queues.retired.empty()) {
    for (size_t i = 0; i < queues.doomed.size(); ++i) {
      Guarded([object = queues.doomed[i]] { DestroyNow(object); });
    }
    queues.doomed.clear();
    for (const Handle<Object>& orphan : std::exchange(queues.orphans, {})) {
      if (orphan.UseCount() == 1) Guarded([&] { DestroyNow(orphan); });
    }
    for (size_t i = 0; i < queues.retired.size(); ++i) delete queues.retired[i];
    queues.retired.clear();
  }
}

CopyMap::~CopyMap() {
  for (Object* original : mOriginals) original->mCopy = nullptr;
}

void CopyMap::Add(Object& original, Object& copy) {
  mOriginals.push_back(&original);
  original.mCopy = &copy;
}

}  // namespace Engine
