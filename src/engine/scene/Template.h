#pragma once

#include "engine/reflect/JsonValue.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// Gives the asset at a path, as the class that a field wants, or an empty handle.
using AssetResolver = std::function<Handle<Object>(const std::string& path, const ClassInfo& wanted)>;

// A template is a tree of scene objects that stays outside the scene, to be copied. docs/templates.md tells
// its JSON form.
class Template {
 public:
  // The root of a new template, which lives as an asset does. A fault is a FormatError that names the file,
  // the object and the field.
  static Handle<SceneObject> Parse(std::string_view json, std::string_view fileName,
                                   const AssetResolver& resolver = {});
  static Handle<SceneObject> Parse(JsonValue json, std::string_view fileName,
                                   const AssetResolver& resolver = {});
  // Fills the stored fields of an asset, or of any described record, by the same rules.
  static void ReadFields(void* instance, const ClassInfo& type, JsonValue json, std::string_view fileName,
                         const AssetResolver& resolver);

  // Copies a template, or any scene object, into the scene, with its name and its local values. References
  // inside the subtree lead to the copies; only stored fields are copied. Then come all creation steps, then
  // all enable steps.
  static Handle<SceneObject> Instantiate(const SceneObject& original,
                                         const Handle<Transform>& parent = nullptr);

 private:
  class Reader;
  static SceneObject& CopyStructure(const SceneObject& original, CopyMap& copies);
};

}  // namespace Engine
