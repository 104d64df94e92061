#pragma once

#include "engine/text/OverflowingGraphic.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Layout.h"

namespace Engine {

class SubText;

// The base of UIText and PlainText: a text set in the object's rectangle.
class TextGraphic : public OverflowingGraphic, public TextBlock, public ILayoutElement {
 public:
  // Reverse draws each glyph under the one before it.
  enum class GeometrySorting { Normal, Reverse };

  // The one that was set, or else the font's.
  Handle<Material> GetMaterial() const override;
  void SetMaterial(const Handle<Material>& material) override;
  GeometrySorting GetGeometrySorting() const { return mGeometrySorting; }
  void SetGeometrySorting(GeometrySorting sorting);
  // When off, it keeps its tables and its size, and draws nothing.
  bool Renders() const { return mRenders; }
  void SetRenders(bool renders);

  // Brings Info up to date now, and the mesh too if it is active.
  void Regenerate();

  LayoutSizes Measure(Axis axis) override;
  void SetVerticesDirty() override;
  void OnDisable() override;
  void OnParentChanged() override;

  static void Describe(Class<TextGraphic, OverflowingGraphic>& c);

 protected:
  TextGraphic() = default;

  // The room around each glyph that the material's effects need, in atlas pixels.
  virtual float GetPaddingForMaterial() const;
  // The Canvas::Channel bits that its vertices use.
  virtual int VertexChannels() const;
  // The last step of a regeneration that is drawn: hands Info's meshes to the renderers.
  virtual void FillVertextData();
  // Its chance to change the vertices of one renderer.
  virtual void FinishVertices(std::span<Vertex>) const {}
  virtual void OnRegenerated() {}

 private:
  Rect TextBox() const override { return GetRectTransform().GetRect(); }
  void OnTextChanged() override;
  void UpdateGeometry() override;
  void UpdateMaterial() override {}
  void SetTint(Color tint) override;
  void RequestChannels() const;
  void Fill(CanvasRenderer& renderer, const TextMesh& mesh) const;
  void FillSubText(size_t index);
  Handle<SubText> AddSubText();
  void ClearSubTexts(size_t first);

  // Stored, so that a copy takes over the copies of them.
  std::vector<Handle<SubText>> mSubTexts;
  GeometrySorting mGeometrySorting = GeometrySorting::Normal;
  bool mRenders = true;
  bool mIsCurrent = false;
  bool mIsRegenerating = false;
};

}  // namespace Engine
