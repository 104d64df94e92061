#pragma once

#include "engine/assets/AssetKind.h"
#include "engine/scene/Asset.h"

// The kinds that descriptions alone can read: ".prefab" is a template, and ".asset" holds the stored fields
// of any described Asset class, which it names in "$type".
namespace Engine {

// For a kind whose files are the stored fields of `type`, or of the derived class that "$type" names.
Handle<Object> DecodeFields(const ClassInfo& type, const AssetFile& file, const AssetResolver& resolver);

// As an AssetKind's `decode`, together with `.isJson = true`.
template <class T>
Handle<Object> DecodeFields(AssetFile& file, const AssetResolver& resolver) {
  return DecodeFields(ClassOf<T>(), file, resolver);
}

// The root takes the file's title unless it has a name.
Handle<SceneObject> DecodeTemplate(const AssetFile& file, const AssetResolver& resolver);

}  // namespace Engine
