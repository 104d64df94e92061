#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/text/TextBlock.h"

namespace Engine {

// A text that cameras draw in its object's x and y. Its sizes and tables are in pixels, a hundred to a unit.
// It starts out centred and unwrapped; texts of one material and atlas share a draw.
class WorldText : public Renderer, public TextBlock {
 public:
  WorldText();

  Color GetColor() const { return mColor; }
  void SetColor(Color color);
  // Centred on the object.
  Vector2 BoxSize() const { return mBoxSize; }
  void SetBoxSize(Vector2 size);

  // Brings Info up to date.
  void Regenerate();
  Bounds WorldBounds() const override;

  static void Describe(Class<WorldText, Renderer>& c);

 private:
  Rect TextBox() const override { return Rect::FromMinMax(-mBoxSize / 2.f, mBoxSize / 2.f); }
  void OnTextChanged() override { mIsCurrent = false; }
  void AddItems(DrawList& list, DrawItem item) override;
  Handle<Material> DefaultMaterial() const override;
  Matrix4 PixelsToWorld() const;

  Color mColor = kWhite;
  Vector2 mBoxSize;
  bool mIsCurrent = false;
};

}  // namespace Engine
