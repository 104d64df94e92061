/*
 * Switches a window's animated nodes on or off together, and registers that component and the
 * export markers. The three markers without fields have no Describe of their own, just the
 * ENGINE_CLASS entry.
 */
#include "ui/export/XUIWndAnimationRoot.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XUIWndAnimationRoot::SetNodesActive(bool bActive) {
  // A copy: activating a node runs its components, which may change the array.
  for (const Handle<Transform>& node : std::vector(ctrlNodes)) {
    // Checked at each node's turn, because activating an earlier node may have destroyed this one
    // since the copy was made.
    if (node) node->GetSceneObject()->SetActive(bActive);
  }
}

void XUIWndAnimationRoot::Describe(Class<XUIWndAnimationRoot, Component>& c) {
  c.Publish("XFrameWork.XUIWndAnimationRoot");
  c.Field<&XUIWndAnimationRoot::ctrlNodes>("ctrlNodes");
  c.Method<&XUIWndAnimationRoot::SetNodesActive>("SetNodesActive");
}
ENGINE_CLASS(XUIWndAnimationRoot);

void XUIEditRemoveObject::Describe(Class<XUIEditRemoveObject, Component>& c) {
  c.Field<&XUIEditRemoveObject::removeWhenExport>("removeWhenExport", Stored);
}
ENGINE_CLASS(XUIEditRemoveObject);
ENGINE_CLASS(XUIEditUnpackPrefab);
ENGINE_CLASS(XUIEditUnResetText);
ENGINE_CLASS(XUIEditPlayGame);

}  // namespace XFrameWork
