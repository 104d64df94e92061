/*
 * Draws a texture as a single quad, and marks only what a change touches: the material for a
 * texture, the vertices for a UV rectangle.
 */
#include "engine/ui/RawImage.h"

#include "engine/script/Class.h"

namespace Engine {

void RawImage::SetTexture(const Handle<Texture>& texture) {
  mTexture = texture;
  SetMaterialDirty();
}

void RawImage::SetUvRect(Rect rect) {
  if (Change(mUvRect, rect)) SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  // A UV rectangle may have a negative size, hence the absolute value: a 200 by 100 texture with a
  // UV size of (0.5, -1) gives 100 by 100.
  if (mTexture) Resize(glm::abs(mTexture->Size() * mUvRect.Size()));
}

void RawImage::OnPopulateMesh(VertexCollector& mesh) {
  mesh.AddQuad(PixelAdjustedRect(), Color32(GetColor()), mUvRect);
}

void RawImage::Describe(Class<RawImage, MaskableGraphic>& c) {
  c.Publish("Engine.RawImage");
  c.Field<&RawImage::mTexture>("texture", Stored);
  c.Field<&RawImage::mUvRect>("uvRect", Stored);
  c.Property<&RawImage::GetTexture, &RawImage::SetTexture>("texture");
  c.Property<&RawImage::UvRect, &RawImage::SetUvRect>("uvRect");
}
ENGINE_CLASS(RawImage);

}  // namespace Engine
