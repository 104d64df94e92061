/*
 * Turns JSON ".mat" files into materials and finds the value a material has for a property. Decode
 * takes the root's members in file order and hands each to ReadMember, and an error gains the name
 * of each member it passes on its way out. Lookups go through Holder, which picks either the
 * material's own values or its shader's defaults. The scale and offset of a texture share one
 * vector, so setting one half first reads the other.
 */
#include "engine/gfx/Material.h"

#include "engine/assets/AssetKind.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/gfx/PropertyScripting.h"

namespace Engine {
namespace {

// For "_MainTex" this is "_MainTex_ST".
PropertyId TransformId(PropertyId texture) { return texture.Name() + "_ST"; }

// `kept` is the caller's static handle, so a lookup by path happens only while it is empty or its
// material has no shader.
Handle<Material> KeptBuiltin(Handle<Material>& kept, const char* path) {
  if (!kept || !kept->GetShader()) {
    kept = BuiltinAssets::Find<Material>(path);
    // A script may have destroyed the shader alone.
    if (!kept->GetShader()) {
      // The material without a shader has to go first, or the second lookup could find that same
      // one again.
      DestroyNow(kept);
      kept = BuiltinAssets::Find<Material>(path);
    }
  }
  return kept;
}

template <class T>
Handle<T> ReadReference(JsonValue json, const AssetResolver& resolver) {
  const std::optional<JsonValue> path = json.Find("asset");
  if (!path) json.Refuse("{\"asset\": path}");
  const Handle<T> asset = resolver(std::string(path->AsString()), ClassOf<T>()).template As<T>();
  // Also reached when the path leads to an asset of another type, since the cast then gives an
  // empty handle.
  if (!asset) throw JsonError(Concat("there is no ", ClassOf<T>().name, " at \"", path->AsString(), '"'));
  return asset;
}

Handle<Shader> ReadShader(JsonValue json, const AssetResolver& resolver) {
  // A string is the name of a shader that is already loaded; anything else must be an object that
  // gives a path.
  if (json.GetKind() != JsonValue::Kind::String) return ReadReference<Shader>(json, resolver);
  const Handle<Shader> shader = Shader::Find(json.AsString());
  if (!shader) throw JsonError(Concat("no loaded shader is named \"", json.AsString(), '"'));
  return shader;
}

// An object stands for a texture, and an array for a vector. A bare number is treated as an array
// of one, so 0.5 sets x just as [0.5] does.
void ReadProperty(Material& material, const JsonValue::Member& property, const AssetResolver& resolver) {
  const JsonValue json = property.value;
  if (json.GetKind() == JsonValue::Kind::Object) {
    material.SetTexture(property.name, ReadReference<Texture>(json, resolver));
    return;
  }
  const std::vector<JsonValue> numbers =
      json.GetKind() == JsonValue::Kind::Array ? json.Elements() : std::vector{json};
  // Must come before the loop, which would otherwise write past the four components.
  if (numbers.size() > 4) json.Refuse("at most four numbers");
  Vector4 value;
  for (size_t i = 0; i < numbers.size(); ++i) value[i] = static_cast<float>(numbers[i].AsNumber());
  material.SetVector(property.name, value);
}

void ReadMember(Material& material, const JsonValue::Member& member, const AssetResolver& resolver) {
  if (member.name == "shader") {
    material.SetShader(ReadShader(member.value, resolver));
  } else if (member.name == "renderQueue") {
    material.SetRenderQueue(ToInt(member.value.AsNumber()));
  } else if (member.name == "enableInstancing") {
    material.enableInstancing = member.value.AsBool();
  } else if (member.name == "properties") {
    for (const JsonValue::Member& property : member.value.Members()) {
      try {
        ReadProperty(material, property, resolver);
      } catch (const JsonError& error) {
        // A bad "_Color" is thus reported inside "_Color", and Decode then puts that inside
        // "properties".
        throw error.Inside(property.name);
      }
    }
  } else {
    throw JsonError("a material has no such member");
  }
}

Handle<Object> Decode(AssetFile& file, const AssetResolver& resolver) {
  const Handle<Material> material = NewAsset<Material>();
  const JsonDocument document(AsText(file.bytes));
  for (const JsonValue::Member& member : document.Root().Members()) {
    try {
      ReadMember(*material, member, resolver);
    } catch (const JsonError& error) {
      throw error.Inside(member.name);
    }
  }
  return material;
}

}  // namespace

ENGINE_ASSET_KIND({.extensions = {".mat"}, .types = {&typeid(Material)}, .decode = Decode, .isJson = true});

PropertyId Material::MainColorId() {
  static const PropertyId kId = "_Color";
  return kId;
}

PropertyId Material::MainTextureId() {
  static const PropertyId kId = "_MainTex";
  return kId;
}

Handle<Material> Material::New(const Handle<Shader>& shader) {
  const Handle<Material> material = NewAsset<Material>();
  material->mShader = shader;
  if (shader) material->SetName(shader->Name());
  return material;
}

Handle<Material> Material::DefaultSprite() {
  // One handle for all callers, so they share a single material and a change made through one
  // shows for the others.
  static Handle<Material> kept;
  return KeptBuiltin(kept, "Builtin/Sprite.mat");
}

Handle<Material> Material::DefaultMesh() {
  static Handle<Material> kept;
  return KeptBuiltin(kept, "Builtin/Unlit.mat");
}

Handle<Material> Material::Copy() const {
  const Handle<Material> copy = New(mShader);
  copy->SetName(Name());
  // Assigns the block of values alone. The asset part of the copy is left out, which is why the
  // name is set separately.
  static_cast<PropertyBlock&>(*copy) = *this;
  copy->mQueue = mQueue;
  copy->enableInstancing = enableInstancing;
  return copy;
}

// Any queue from 0 up overrides the shader's. With 3000 set the result is 3000; with -1 it is the
// shader's queue, or kGeometry without a shader.
int Material::GetRenderQueue() const {
  return mQueue >= 0 ? mQueue : mShader ? mShader->Queue() : RenderQueue::kGeometry;
}

// A value set on the material wins even if the shader does not declare it. When neither has the
// property, the block returned lacks it too, and HasProperty relies on that. The reference points
// into the material or its shader, so it must not outlive them.
const PropertyBlock& Material::Holder(PropertyId id) const {
  if (mShader && !Find(id)) return mShader->Defaults();
  return *this;
}

// Holds scale.x, scale.y, offset.x, offset.y. Where neither the material nor its shader has the
// vector, it is scale 1 and offset 0, which leaves the texture as it is.
Vector4 Material::TextureTransform(PropertyId texture) const {
  const PropertyId id = TransformId(texture);
  return HasProperty(id) ? GetVector(id) : Vector4(1, 1, 0, 0);
}

// The conversion to Vector2 keeps x and y, which are the scale.
Vector2 Material::GetTextureScale(PropertyId texture) const { return TextureTransform(texture); }

Vector2 Material::GetTextureOffset(PropertyId texture) const {
  const Vector4 transform = TextureTransform(texture);
  return {transform.z, transform.w};
}

// Writes the whole vector, so an offset that came from the shader's defaults becomes the
// material's own. From (1, 1, 0, 0), a scale of (2, 3) gives (2, 3, 0, 0).
void Material::SetTextureScale(PropertyId texture, Vector2 scale) {
  SetVector(TransformId(texture), {scale, GetTextureOffset(texture)});
}

void Material::SetTextureOffset(PropertyId texture, Vector2 offset) {
  SetVector(TransformId(texture), {GetTextureScale(texture), offset});
}

void Material::Describe(Class<Material, Asset>& c) {
  c.Publish("Engine.Material");
  c.Method<&New>("New");
  c.Method<&Material::Copy>("Copy");
  c.Property<&Material::GetShader, &Material::SetShader>("shader");
  c.Property<&Material::GetRenderQueue, &Material::SetRenderQueue>("renderQueue");
  c.Property<&Material::MainColor, &Material::SetMainColor>("color");
  c.Property<&Material::MainTexture, &Material::SetMainTexture>("mainTexture");
  c.Field<&Material::enableInstancing>("enableInstancing", Scripted);
  c.Method<&Material::HasProperty>("HasProperty");
  c.Method<&Material::GetTextureScale>("GetTextureScale");
  c.Method<&Material::GetTextureOffset>("GetTextureOffset");
  c.Method<&Material::SetTextureScale>("SetTextureScale");
  c.Method<&Material::SetTextureOffset>("SetTextureOffset");
  DescribeShaderValues(c);
}
ENGINE_CLASS(Material);

}  // namespace Engine
