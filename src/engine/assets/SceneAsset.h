#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// A ".scene" file. It has the form of a template, whose root's children are the roots of the scene.
class SceneAsset : public Asset {
 public:
  explicit SceneAsset(Handle<SceneObject> content) : mContent(std::move(content)) {}

  // Copies its objects into the active scene, and gives the new roots.
  std::vector<Handle<SceneObject>> Instantiate() const;

  static void Describe(Class<SceneAsset, Asset>& c);

 private:
  Handle<SceneObject> mContent;
};

}  // namespace Engine
