/*
 * Turns JSON files into objects, and registers the kinds for ".asset" and ".prefab". DecodeFields
 * makes one object of a described class and fills in its stored fields, while DecodeTemplate
 * builds a tree of scene objects. Both pass the resolver on for references.
 */
#include "engine/assets/JsonAssets.h"

namespace Engine {

Handle<Object> DecodeFields(const ClassInfo& base, const AssetFile& file, const AssetResolver& resolver) {
  const JsonDocument document(AsText(file.bytes));
  const ClassInfo* type = &base;
  if (const auto name = document.Root().Find("$type")) {
    type = FindClass(name->AsString());
    // The name comes from the file, so it must be a known class that derives from `base`;
    // otherwise callers would get an object of the wrong kind.
    if (!type || !type->IsA(base)) name->Refuse("a class derived from " + base.name);
  }
  if (!type->createObject) throw FormatError("cannot make a " + type->name + "; name a class in \"$type\"");
  const Handle<Object> asset = type->createObject();
  // ReadFields takes an untyped address. The cast gives the start of the complete object, where a
  // pointer to its Object base might lie further in.
  Template::ReadFields(dynamic_cast<void*>(asset.Get()), *type, document.Root(), file.path, resolver);
  return asset;
}

Handle<SceneObject> DecodeTemplate(const AssetFile& file, const AssetResolver& resolver) {
  const JsonDocument document(AsText(file.bytes));
  const Handle<SceneObject> root = Template::Parse(document.Root(), file.path, resolver);
  // This asks the JSON and not the object, so a name that is present but empty stands.
  if (!document.Root().Find("name")) root->SetName(std::string(AssetTitle(file.path)));
  return root;
}

ENGINE_ASSET_KIND(
    {.extensions = {".asset"}, .types = {&typeid(Asset)}, .decode = DecodeFields<Asset>, .isJson = true});

ENGINE_ASSET_KIND({.extensions = {".prefab"},
                   .types = {&typeid(SceneObject)},
                   .decode = [](AssetFile& file, const AssetResolver& resolver) -> Handle<Object> {
                     return DecodeTemplate(file, resolver);
                   },
                   .isJson = true});

}  // namespace Engine
