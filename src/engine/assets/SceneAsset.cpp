/*
 * Turns a ".scene" file into objects of the active scene. The decoder keeps the parsed template as
 * the content; Instantiate copies it under a temporary holder, and then frees the holder's
 * children to be the roots.
 */
#include "engine/assets/SceneAsset.h"

#include "engine/assets/JsonAssets.h"
#include "engine/script/Class.h"

namespace Engine {

// One copy of the whole tree keeps the references between the roots.
std::vector<Handle<SceneObject>> SceneAsset::Instantiate() const {
  const Handle<SceneObject> holder = Template::Instantiate(*mContent);
  std::vector<Handle<SceneObject>> roots;
  // A detached child leaves the holder's list, so child 0 is another one each time; an index that
  // counted up would skip some.
  while (holder && holder->GetTransform()->ChildCount() > 0) {
    const Handle<Transform> root = holder->GetTransform()->GetChild(0);
    roots.push_back(root->GetSceneObject());
    root->SetParent(nullptr);
  }
  // The holder has no children left by now, so no root goes with it.
  DestroyNow(holder);
  return roots;
}

ENGINE_ASSET_KIND({.extensions = {".scene"},
                   .types = {&typeid(SceneAsset)},
                   .decode = [](AssetFile& file, const AssetResolver& resolver) -> Handle<Object> {
                     return NewAsset<SceneAsset>(DecodeTemplate(file, resolver));
                   },
                   .isJson = true});

void SceneAsset::Describe(Class<SceneAsset, Asset>& c) { c.Publish("Engine.SceneAsset"); }
ENGINE_CLASS(SceneAsset);

}  // namespace Engine
