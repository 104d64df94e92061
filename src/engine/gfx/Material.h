#pragma once

#include "engine/gfx/Shader.h"

namespace Engine {

// A shader with values for it. The setters are the block's; the getters here also see the shader's defaults.
class Material final : public Asset, public PropertyBlock {
 public:
  // "_Color" and "_MainTex".
  static PropertyId MainColorId();
  static PropertyId MainTextureId();

  // Named as the shader is. Without one it draws nothing.
  static Handle<Material> New(const Handle<Shader>& shader);
  // Shared by all who have no material of their own.
  static Handle<Material> DefaultSprite();
  static Handle<Material> DefaultMesh();
  // Under the same name.
  Handle<Material> Copy() const;

  const Handle<Shader>& GetShader() const { return mShader; }
  // The values stay.
  void SetShader(Handle<Shader> shader) { mShader = std::move(shader); }
  // The shader's, until one is set; -1 goes back to that.
  int GetRenderQueue() const;
  void SetRenderQueue(int queue) { mQueue = queue; }

  // Whether it has been set, or its shader declares it.
  bool HasProperty(PropertyId id) const { return Holder(id).Find(id) != nullptr; }
  int GetInt(PropertyId id) const { return Holder(id).GetInt(id); }
  float GetFloat(PropertyId id) const { return Holder(id).GetFloat(id); }
  Color GetColor(PropertyId id) const { return Holder(id).GetColor(id); }
  Vector4 GetVector(PropertyId id) const { return Holder(id).GetVector(id); }

  Color MainColor() const { return HasProperty(MainColorId()) ? GetColor(MainColorId()) : kWhite; }
  void SetMainColor(Color color) { SetColor(MainColorId(), color); }
  Handle<Texture> MainTexture() const { return GetTexture(MainTextureId()); }
  void SetMainTexture(const Handle<Texture>& texture) { SetTexture(MainTextureId(), texture); }

  // The two halves of the vector "<texture>_ST".
  Vector2 GetTextureScale(PropertyId texture) const;
  Vector2 GetTextureOffset(PropertyId texture) const;
  void SetTextureScale(PropertyId texture, Vector2 scale);
  void SetTextureOffset(PropertyId texture, Vector2 offset);

  static void Describe(Class<Material, Asset>& c);

  // Kept for those who ask; every shader has an instanced variant.
  bool enableInstancing = false;

 private:
  const PropertyBlock& Holder(PropertyId id) const;
  Vector4 TextureTransform(PropertyId texture) const;

  Handle<Shader> mShader;
  int mQueue = -1;
};

}  // namespace Engine
