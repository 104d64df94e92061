/*
 * Reads trees of scene objects from JSON and copies such trees into the scene. Both jobs take two
 * passes: the objects and components are made first and their fields filled afterwards, because a
 * field may refer to something that comes later in the tree. Parsing runs from Parse through
 * Reader, whose Build queues components with their JSON, to ReadRecord, which asks a
 * ReferenceContext for each reference. Instantiate runs from CopyStructure, which pairs originals
 * with copies in a CopyMap, through CopyRecord to Wake. Errors pick up their place on the way out
 * through ReadAt.
 */
#include "engine/scene/Template.h"

#include "engine/script/Class.h"
#include "engine/script/LuaState.h"

namespace Engine {
namespace {

// ReadProperties refuses any member that is not listed here. A new one needs both an entry and
// code that reads it, since a listed member that nobody reads passes silently.
constexpr std::string_view kObjectMembers[] = {"name",      "active",     "layer",   "tag",
                                               "transform", "components", "children"};

// Resolves `{"asset": path}`, and with a root also "path/of/child" and "path/of/child:Class".
class ReferenceContext : public JsonContext {
 public:
  // The resolver is kept by reference, so it must outlive the context.
  explicit ReferenceContext(const AssetResolver& resolver) : mResolver(resolver) {
    refusesUnknownMembers = true;
  }

  // A string counts as a path only while root is set; without one it goes to FindAsset, which
  // refuses it. If the object found does not suit the field itself, its first suitable component
  // is taken, so a field that wants a component can name just the object.
  Handle<Object> Resolve(JsonValue reference, const ClassInfo& wanted, bool (*accepts)(Object&)) override {
    const bool isInside = root && reference.GetKind() == JsonValue::Kind::String;
    const Handle<Object> found = isInside ? FindInside(reference) : FindAsset(reference, wanted);
    if (accepts(*found)) return found;
    if (const auto object = found.As<SceneObject>()) {
      for (Component* component : object->ComponentsInPlace()) {
        if (accepts(*component)) return component;
      }
    }
    reference.Refuse("a reference to a " + wanted.name);
  }

  // Set by Reader::NewObject as soon as the root exists; ReadFields leaves it empty.
  Handle<SceneObject> root;

 private:
  // Splits at the last colon: "Arm/Hand:Light" gives the path "Arm/Hand" and the class "Light",
  // and ".:Light" looks on the root itself. An object whose own name has a colon can thus be
  // reached only with a class behind it, as in "a:b:Light".
  Handle<Object> FindInside(JsonValue reference) const {
    const std::string_view text = reference.AsString();
    const size_t colon = text.rfind(':');
    const std::string_view path = text.substr(0, colon);
    // Transform::Find gives the transform itself for an empty path, which is what "." is turned
    // into.
    const Handle<Transform> found = root->GetTransform()->Find(path == "." ? "" : path);
    if (!found) reference.Refuse("the path of an object below the template's root");
    if (colon == text.npos) return found->GetSceneObject();

    const ClassInfo* type = FindClass(text.substr(colon + 1));
    // An unknown class and a component that the object lacks end in the same refusal.
    const Handle<Component> component = type ? found->GetSceneObject()->GetComponent(*type) : nullptr;
    if (!component) reference.Refuse("a component that the object has");
    return component;
  }

  // A missing resolver is treated like one that finds nothing. Whether the asset suits the field
  // is tested afterwards, in Resolve.
  Handle<Object> FindAsset(JsonValue reference, const ClassInfo& wanted) const {
    const auto path = reference.GetKind() == JsonValue::Kind::Object ? reference.Find("asset") : std::nullopt;
    if (!path) reference.Refuse(R"(a reference such as {"asset": "path"})");
    const Handle<Object> asset = mResolver ? mResolver(std::string(path->AsString()), wanted) : nullptr;
    if (!asset) throw JsonError(Concat("there is no ", wanted.name, " at '", path->AsString(), "'"));
    return asset;
  }

  const AssetResolver& mResolver;
};

// A transform may leave out "$type" and is then a plain Transform; a component must have it.
const ClassInfo& ComponentClass(JsonValue json, bool isTransform) {
  const auto name = json.Find("$type");
  if (!name && isTransform) return ClassOf<Transform>();
  if (!name) json.Refuse(R"(a component with a "$type")");
  const ClassInfo* type = FindClass(name->AsString());
  // The last test keeps the two kinds apart. A transform class listed under "components" is
  // refused, because the object gets its transform when it is constructed.
  if (!type || !type->createObject || !type->IsA(ClassOf<Component>()) ||
      type->IsA(ClassOf<Transform>()) != isTransform) {
    name->Refuse(isTransform ? "a class of transforms" : "a class of components");
  }
  return *type;
}

std::vector<JsonValue> ElementsOf(JsonValue object, std::string_view member) {
  const auto list = object.Find(member);
  return list ? list->Elements() : std::vector<JsonValue>();
}

// Prefixes whatever goes wrong in `read` with the place.
template <class F>
void ReadAt(std::string_view place, F read) {
  // Whatever kind of Error comes in, a FormatError goes out. Nested calls put the outer place
  // first, as in "file: object 'Robot/Arm', Light: ...". Other exceptions pass unchanged.
  try {
    read();
  } catch (const Error& error) {
    throw FormatError(Concat(place, ": ", error.Message()));
  }
}

}  // namespace

// Builds the whole tree first and fills the fields afterwards, so that a reference may point ahead.
class Template::Reader {
 public:
  explicit Reader(const AssetResolver& resolver) : mContext(resolver) {}

  Handle<SceneObject> Read(JsonValue json) {
    Build(json, nullptr, "");
    for (const auto& [component, fields] : mPending) {
      ReadAt(Concat("object '", component->GetTransform()->Path(), "', ", component->GetClass().name), [&] {
        // The cast to void* gives the address of the whole object, not of its Component part, to
        // match the class that GetClass names.
        ReadRecord(dynamic_cast<void*>(component), component->GetClass(), fields, mContext);
        if (auto* transform = dynamic_cast<Transform*>(component)) transform->OnTemplateFieldsRead(fields);
      });
    }
    return mContext.root;
  }

 private:
  // The path serves the error messages. An object without a name is called "Object", in the
  // message and in the tree alike.
  void Build(JsonValue json, Transform* parent, std::string path) {
    const auto name = json.Find("name");
    path += name ? name->AsString() : "Object";
    Transform* transform = nullptr;
    std::vector<JsonValue> children;
    ReadAt("object '" + path + "'", [&] {
      SceneObject& object = NewObject(json, name ? name->AsString() : "Object", parent);
      ReadProperties(object, json);
      for (JsonValue fields : ElementsOf(json, "components"))
        mPending.emplace_back(&object.Attach(ComponentClass(fields, false)), fields);
      transform = object.mTransform;
      children = ElementsOf(json, "children");
    });
    // Recursing outside ReadAt keeps a child's error from being prefixed again by each of its
    // ancestors.
    for (JsonValue child : children) Build(child, transform, path + '/');
  }

  // Makes the object and ties it to the parent or, for the root, to the roots. Its transform's
  // fields are queued here, ahead of those of the components that Build attaches next.
  SceneObject& NewObject(JsonValue json, std::string_view name, Transform* parent) {
    const auto fields = json.Find("transform");
    auto& object = *new SceneObject(std::string(name),
                                    fields ? ComponentClass(*fields, true) : ClassOf<Transform>(), true);
    if (parent) {
      object.mTransform->Link(parent);
    } else {
      // A template that turns out to be faulty is collected like any other that nothing holds.
      object.JoinRoots();
      object.MakeCollectable();
      mContext.root = &object;
    }
    if (fields) mPending.emplace_back(object.mTransform, *fields);
    return object;
  }

  // Members that are listed but not handled here, such as "name" or "children", are read by Build
  // and NewObject.
  static void ReadProperties(SceneObject& object, JsonValue json) {
    for (const auto& [member, value] : json.Members()) {
      if (std::ranges::count(kObjectMembers, member) == 0)
        throw JsonError("an object has no such member", std::string(member));
      if (member == "active") object.mActiveSelf = value.AsBool();
      if (member == "layer") object.SetLayer(ToInt(value.AsNumber()));
      if (member == "tag") object.mTag = value.AsString();
    }
  }

  ReferenceContext mContext;
  std::vector<std::pair<Component*, JsonValue>> mPending;
};

Handle<SceneObject> Template::Parse(std::string_view json, std::string_view fileName,
                                    const AssetResolver& resolver) {
  std::optional<JsonDocument> document;
  // The optional lets the document be made inside ReadAt and still live until the tree is read.
  // The other overload adds the file name to its own errors, so it appears once in either case.
  ReadAt(fileName, [&] { document.emplace(json); });
  return Parse(document->Root(), fileName, resolver);
}

Handle<SceneObject> Template::Parse(JsonValue json, std::string_view fileName,
                                    const AssetResolver& resolver) {
  Handle<SceneObject> root;
  ReadAt(fileName, [&] { root = Reader(resolver).Read(json); });
  return root;
}

void Template::ReadFields(void* instance, const ClassInfo& type, JsonValue json, std::string_view fileName,
                          const AssetResolver& resolver) {
  // Having no root, this context accepts references to assets only.
  ReferenceContext context(resolver);
  ReadAt(fileName, [&] { ReadRecord(instance, type, json, context); });
}

// Copies the shape of the subtree, the objects' own properties and the classes of the components,
// but no component fields. Each original is entered with its copy, which is what lets Instantiate
// redirect references later.
SceneObject& Template::CopyStructure(const SceneObject& original, CopyMap& copies) {
  auto& copy = *new SceneObject(original.mName, original.mTransform->GetClass(), false);
  copy.mTag = original.mTag;
  copy.mLayer = original.mLayer;
  copy.mActiveSelf = original.mActiveSelf;
  copies.Add(const_cast<SceneObject&>(original), copy);
  for (Component* component : original.mComponents) {
    // The constructor has already made the copy's transform, so that one is only paired; attaching
    // it would add a second.
    copies.Add(*component,
               component == original.mTransform ? *copy.mTransform : copy.Attach(component->GetClass()));
  }
  copy.mTransform->mChildren.reserve(original.mTransform->mChildren.size());
  for (const Transform* child : original.mTransform->mChildren) {
    // Link appends, so walking the children in order keeps their order.
    CopyStructure(*child->Owner(), copies).mTransform->Link(copy.mTransform);
  }
  return copy;
}

Handle<SceneObject> Template::Instantiate(const SceneObject& original, const Handle<Transform>& parent) {
  if (original.IsDestroyed()) ThrowNull("the object to copy");
  Handle<SceneObject> copy;
  try {
    CopyMap copies;
    copy = &CopyStructure(original, copies);
    // Starts only when the map is complete, so a reference to any part of the subtree already has
    // its copy.
    for (Object* from : copies.Originals()) {
      CopyRecord(dynamic_cast<void*>(CopyMap::Redirect(from)), dynamic_cast<void*>(from), from->GetClass());
    }
  } catch (const Error&) {
    // A failed field copy must not leave a half-filled tree behind.
    DestroyNow(copy);
    throw;
  }
  // Comes last, so that creation steps see filled fields. It stands outside the try block: an
  // error thrown there does not destroy the copy.
  copy->Wake(parent.Get());
  return copy;
}

namespace {

void DescribeInstantiate(Members<EngineTable>& c) { c.Method<&Template::Instantiate>("Instantiate"); }
ENGINE_EXTEND(EngineTable, DescribeInstantiate);

}  // namespace
}  // namespace Engine
