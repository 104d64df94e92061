/*
 * Gives views the steps for filling themselves with pooled items: finding their parts, preparing
 * the pool, fitting the content's size and choosing the layer. A view gets its pool from SetUpPool
 * and then passes it to TakeItem, which moves a copy from below the pool into the content. A
 * missing part or copy is reported by a log line and a false or empty result.
 */
#include "ui/scroll/ItemViews.h"

#include "core/config/XAppConst.h"
#include "core/log/XLog.h"
#include "core/objects/ZeltoExtensions.h"
#include "engine/scene/Layers.h"
#include "engine/ui/ContentSizeFitter.h"

namespace XFrameWork::ItemViews {

using namespace Engine;

bool FindPart(const Component& view, Handle<SceneObject>& part, std::string_view name) {
  // A part that is already set is kept, whatever its name.
  if (part) return true;
  const Handle<Transform> child = view.GetTransform()->Find(name);
  if (child) {
    part = child->GetSceneObject();
  } else {
    XLog::LogError("Lost ", name);
  }
  return static_cast<bool>(part);
}

Handle<XSimplePool> SetUpPool(const Component& view, const std::string& name,
                              const Handle<SceneObject>& itemTemplate, int size) {
  Handle<Transform> child = view.GetTransform()->Find(name);
  if (!child) {
    child = SceneObject::New(name, view.GetTransform())->GetTransform();
    child->SetAsFirstSibling();
  }
  const Handle<XSimplePool> pool = child->GetSceneObject()->GetOrAddComponent<XSimplePool>();
  pool->itemTemplate = itemTemplate;
  pool->poolInitSize = size;
  // The template and the size must be set before this call, which reads both to make the first
  // copies.
  pool->InitPool();
  return pool;
}

void FitToContent(SceneObject& root) {
  const Handle<ContentSizeFitter> fitter = root.GetOrAddComponent<ContentSizeFitter>();
  for (Axis axis : kAxes) fitter->SetFit(axis, ContentSizeFitter::FitMode::PreferredSize);
}

void MoveToUILayer(const Component& view) {
  ZeltoExtensions::SetLayer(*view.GetSceneObject(), LayerByName(XAppConst::Layer_UI), true);
}

// The prefix "Item" and position 3 give "Item{3}".
std::string ItemName(std::string_view prefix, int position) { return Concat(prefix, "{", position, "}"); }

Handle<RectTransform> TakeItem(const Handle<XSimplePool>& pool, RectTransform& content, std::string name) {
  // Checked before the pool is asked, so full content takes no copy out of it.
  const bool hasRoom = content.ChildCount() < XSimplePool::kMaxCopies;
  const Handle<SceneObject> object = pool && hasRoom ? pool->GetObjectFromPool(false) : nullptr;
  const Handle<RectTransform> item = object ? object->GetTransform().As<RectTransform>() : nullptr;
  if (!item) {
    // A copy without a RectTransform cannot be placed here, so it goes back and the pool's count
    // of copies out stays right.
    if (object) pool->ReturnObjectToPool(*object->GetTransform());
    XLog::LogError("XUIScrollRect objectpool get null");
    return nullptr;
  }
  item->SetParent(&content, false);
  object->SetName(std::move(name));
  // The copy was requested inactive, so it already has its parent and name when its activation
  // handlers run.
  object->SetActive(true);
  return item;
}

}  // namespace XFrameWork::ItemViews
