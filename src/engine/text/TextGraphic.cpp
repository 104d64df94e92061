/*
 * Draws a text on a canvas. Changes mark the vertices dirty, the canvas's update calls
 * UpdateGeometry, and Regenerate lays out the tables and hands the meshes to renderers. The first
 * mesh goes to the text's own renderer, the further ones to SubText children that are made on
 * demand and kept for reuse. mIsCurrent spares the update a second run after an explicit
 * Regenerate.
 */
#include "engine/text/TextGraphic.h"

#include "engine/base/ScopeExit.h"
#include "engine/text/SubText.h"
#include "engine/text/TextBlockScripting.h"
#include "engine/text/TextMaterial.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {

Handle<Material> TextGraphic::GetMaterial() const {
  if (OwnMaterial()) return OwnMaterial();
  const Handle<FontAsset> font = GetFont();
  return font ? font->GetMaterial() : nullptr;
}

// The material decides the padding around the glyphs and whether the box cuts them. Both go into
// the vertices, so a new material needs new vertices.
void TextGraphic::SetMaterial(const Handle<Material>& material) {
  OverflowingGraphic::SetMaterial(material);
  SetVerticesDirty();
}

void TextGraphic::SetGeometrySorting(GeometrySorting sorting) {
  if (Change(mGeometrySorting, sorting)) SetVerticesDirty();
}

void TextGraphic::SetRenders(bool renders) {
  if (Change(mRenders, renders)) SetVerticesDirty();
}

// The height is that at the rectangle's present width, so it holds only once the width is settled.
LayoutSizes TextGraphic::Measure(Axis axis) {
  return {.preferred = axis == kAxisX ? PreferredWidth() : PreferredHeight()};
}

void TextGraphic::OnTextChanged() {
  SetLayoutDirty();
  SetVerticesDirty();
}

// The one place that clears mIsCurrent. Without it, UpdateGeometry would take the old mesh for a
// current one.
void TextGraphic::SetVerticesDirty() {
  mIsCurrent = false;
  OverflowingGraphic::SetVerticesDirty();
}

void TextGraphic::UpdateGeometry() {
  if (!mIsCurrent) Regenerate();
}

void TextGraphic::Regenerate() {
  GenerateInfo({GetColor(), GetPaddingForMaterial(), TextMaterial::Of(GetMaterial()).usesMasking});
  // A listener that asks again gets its tables; the mesh follows in the canvas's update.
  if (mIsRegenerating) return;
  const ScopedValue regenerating(mIsRegenerating, true);
  // Set before the filling, so that a change made during it or by OnRegenerated clears the mark
  // again and the next update regenerates.
  mIsCurrent = true;
  if (mRenders && IsActive()) {
    FillVertextData();
  } else {
    GetRenderer().Clear();
    ClearSubTexts(0);
  }
  // The steps before it include overridable ones, so the object may be gone by now.
  if (!IsDestroyed()) OnRegenerated();
}

float TextGraphic::GetPaddingForMaterial() const { return TextMaterial::Of(GetMaterial()).GlyphMargin(); }

int TextGraphic::VertexChannels() const { return Canvas::kUv1; }

// Adds its bits to those already there, since other graphics on the canvas may need theirs.
void TextGraphic::RequestChannels() const {
  if (const Handle<Canvas> canvas = GetCanvas())
    canvas->SetAdditionalChannels(canvas->AdditionalChannels() | VertexChannels());
}

// Without meshes an empty one is filled in, which removes the earlier picture. The loop ends at
// the first further mesh without an atlas. With three meshes that all have one, `used` ends at 2,
// and the children from 2 on are emptied.
void TextGraphic::FillVertextData() {
  static const TextMesh nothing;
  RequestChannels();
  const std::vector<TextMesh>& meshes = Info().meshes;
  Fill(GetRenderer(), meshes.empty() ? nothing : meshes[0]);
  size_t used = 0;
  while (used + 1 < meshes.size() && meshes[used + 1].atlas) FillSubText(used++);
  ClearSubTexts(used);
}

void TextGraphic::Fill(CanvasRenderer& renderer, const TextMesh& mesh) const {
  VertexCollector& out = renderer.ResetMesh();
  const size_t count = mesh.vertices.size() / 4;
  for (size_t i = 0; i < count; ++i) {
    // Later quads cover earlier ones. With three glyphs, Reverse takes 2, 1, 0, so the first glyph
    // ends on top.
    const Vertex* quad =
        &mesh.vertices[4 * (mGeometrySorting == GeometrySorting::Reverse ? count - 1 - i : i)];
    out.AddQuad({quad[0], quad[1], quad[2], quad[3]});
  }
  FinishVertices(out.Vertices());
  renderer.SetMaterial(GetMaterial(), mesh.atlas);
}

void TextGraphic::FillSubText(size_t index) {
  if (mSubTexts.size() <= index) mSubTexts.resize(index + 1);
  // The entry is empty when it is new or its child is gone.
  if (!mSubTexts[index]) mSubTexts[index] = AddSubText();
  SubText& sub = *mSubTexts[index];
  // With the same pivot it has the same local space.
  sub.GetRectTransform().SetPivot(GetRectTransform().Pivot());
  // Copied at each filling, because ClearSubTexts may have switched the target off since.
  sub.SetRaycastTarget(IsRaycastTarget());
  sub.SetMaskable(IsMaskable());
  sub.GetRenderer().SetColor(GetRenderer().GetColor());
  Fill(sub.GetRenderer(), Info().meshes[index + 1]);
}

// The child fills the text's rectangle and is left out of layouts, so that a layout group on the
// text does not move it.
Handle<SubText> TextGraphic::AddSubText() {
  const Handle<RectTransform> rect = RectTransform::New("SubText", GetTransform());
  rect->GetSceneObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  rect->FillParent();
  return rect->GetSceneObject()->AddComponent<SubText>();
}

// Unused children stay for a later text. They are emptied and stop catching raycasts.
void TextGraphic::ClearSubTexts(size_t first) {
  for (size_t i = first; i < mSubTexts.size(); ++i) {
    if (!mSubTexts[i]) continue;
    mSubTexts[i]->GetRenderer().Clear();
    mSubTexts[i]->SetRaycastTarget(false);
  }
}

// The children have renderers of their own, which the base does not reach.
void TextGraphic::SetTint(Color tint) {
  OverflowingGraphic::SetTint(tint);
  for (const Handle<SubText>& sub : mSubTexts) {
    if (sub) sub->GetRenderer().SetColor(tint);
  }
}

void TextGraphic::OnDisable() {
  OverflowingGraphic::OnDisable();
  ClearSubTexts(0);
}

// The new parent may belong to another canvas, which has not been asked for the channels yet.
void TextGraphic::OnParentChanged() {
  OverflowingGraphic::OnParentChanged();
  if (IsActive()) RequestChannels();
}

void TextGraphic::Describe(Class<TextGraphic, OverflowingGraphic>& c) {
  c.Publish("Engine.TextGraphic");
  DescribeText(c);
  c.Field<&TextGraphic::mSubTexts>("subTexts", Stored);
  c.Field<&TextGraphic::mGeometrySorting>("geometrySorting", Stored);
  c.Field<&TextGraphic::mRenders>("renders", Stored);
  c.Property<&TextGraphic::GetGeometrySorting, &TextGraphic::SetGeometrySorting>("geometrySorting");
  c.Property<&TextGraphic::Renders, &TextGraphic::SetRenders>("renders");
}
ENGINE_CLASS(TextGraphic);
ENGINE_ENUM(TextGraphic::GeometrySorting, "Engine.GeometrySorting", Normal, Reverse);

}  // namespace Engine
