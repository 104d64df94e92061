#pragma once

#include <optional>

#include "engine/gfx/Material.h"
#include "engine/ui/VertexCollector.h"

namespace Engine {

// What a canvas draws for one graphic. Every graphic has one inside it.
class CanvasRenderer {
 public:
  const VertexCollector& GetMesh() const { return mMesh; }
  // Empties the mesh and hands it out to be filled.
  VertexCollector& ResetMesh();
  void SetMesh(const VertexCollector& mesh) { ResetMesh() = mesh; }

  const Handle<Material>& GetMaterial() const { return mMaterial; }
  const Handle<Texture>& GetTexture() const { return mTexture; }
  // The texture stands in for the material's "_MainTex", unless it is empty. No material means the default.
  void SetMaterial(const Handle<Material>& material, const Handle<Texture>& texture);

  // Multiplies the colours of the vertices, with no need to fill the mesh again.
  Color GetColor() const { return mColor; }
  void SetColor(Color color) { Set(mColor, color); }

  bool IsCulled() const { return mCulled; }
  void SetCulled(bool culled) { Set(mCulled, culled); }
  // In the space of the root canvas. The triangles themselves are cut, so it works with every shader.
  const std::optional<Rect>& ClipRect() const { return mClipRect; }
  void SetClipRect(std::optional<Rect> rect) { Set(mClipRect, rect); }

  // Drops mesh, material and texture.
  void Clear();
  // Differs from its earlier values after any change.
  uint32_t Version() const { return mVersion; }

 private:
  template <class T>
  void Set(T& field, const T& value) {
    mVersion += field != value;
    field = value;
  }

  VertexCollector mMesh;
  Handle<Material> mMaterial;
  Handle<Texture> mTexture;
  Color mColor = kWhite;
  std::optional<Rect> mClipRect;
  uint32_t mVersion = 0;
  bool mCulled = false;
};

}  // namespace Engine
