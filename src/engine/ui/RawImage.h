/*
 * Pairs a texture with the UV rectangle that selects the part to show, and changes both through
 * setters that mark the graphic dirty.
 */
#pragma once

#include "engine/ui/MaskableGraphic.h"

namespace Engine {

// Shows a texture, or a part of one.
class RawImage : public MaskableGraphic {
 public:
  const Handle<Texture>& GetTexture() const { return mTexture; }
  void SetTexture(const Handle<Texture>& texture);
  Rect UvRect() const { return mUvRect; }
  void SetUvRect(Rect rect);

  Handle<Texture> MainTexture() const override { return mTexture; }
  void SetNativeSize() override;

  static void Describe(Class<RawImage, MaskableGraphic>& c);

 protected:
  void OnPopulateMesh(VertexCollector& mesh) override;

 private:
  Handle<Texture> mTexture;
  // In shares of the texture's size, so this default shows all of it.
  Rect mUvRect{0, 0, 1, 1};
};

}  // namespace Engine
