/*
 * Replaces the mesh, material and texture of a graphic; a mesh reset always raises the version,
 * the others only when they differ.
 */
#include "engine/ui/CanvasRenderer.h"

namespace Engine {

VertexCollector& CanvasRenderer::ResetMesh() {
  ++mVersion;
  mMesh.Clear();
  return mMesh;
}

void CanvasRenderer::SetMaterial(const Handle<Material>& material, const Handle<Texture>& texture) {
  Set(mMaterial, material);
  Set(mTexture, texture);
}

void CanvasRenderer::Clear() {
  ResetMesh();
  SetMaterial(nullptr, nullptr);
}

}  // namespace Engine
