/*
 * Adds an outline kept per text and a reversible grey to the engine's text. With mUseNewOutline
 * on, the outline's width and colour are written into the vertices by FinishVertices, and the
 * padding is worked out from the same width; with it off, the colour lives in the material. The
 * grey state keeps the base colours, which SetGrayColor stores and restores and UpdateTextGray
 * brings up to date.
 */
#include "ui/text/XUIText.h"

#include "engine/base/Log.h"
#include "engine/script/Class.h"
#include "engine/ui/Canvas.h"

namespace XFrameWork {
namespace {

using Engine::Color;

// Pure red becomes 0.299 in all three channels. Alpha is lost here, so going back needs the stored
// base.
Color GrayOf(Color color) {
  const Color weighted = color * XUIText::GRAY_COLOR_MUL;
  const float luma = weighted.r + weighted.g + weighted.b;
  return {luma, luma, luma, 1};
}

// A colour that is still the grey made from the base was not set anew, and must not replace it.
Color Regray(Color shown, Color& base) {
  // With a red base the grey is 0.299: if that is still shown, red stays the base. If green was
  // set since, green becomes the base and the result is 0.587.
  if (shown != GrayOf(base)) base = shown;
  return GrayOf(base);
}

}  // namespace

// The width also dilates the face, so that the outline lies outside the glyph's shape.
Engine::TextMaterial XUIText::VertexOutlineMaterial() const {
  Engine::TextMaterial material = Engine::TextMaterial::Of(GetMaterial());
  material.dilation = material.outlineWidth = x_outlineWidth;
  return material;
}

void XUIText::SetOutlineColor(Color color) {
  // The colour goes where the outline is drawn from: the vertices, which must then be built again,
  // or the material.
  if (mUseNewOutline) {
    x_outlineColor = color;
    SetVerticesDirty();
  } else if (const auto material = MaterialInstance()) {
    material->SetColor(Engine::TextMaterial::OutlineColorId(), color);
  }
}

Color XUIText::GetOutlineColor() const {
  if (mUseNewOutline) return x_outlineColor;
  const auto material = GetMaterial();
  return material ? material->GetColor(Engine::TextMaterial::OutlineColorId()) : Engine::kWhite;
}

void XUIText::SetGrayColor(bool bGray, bool bOutlineGray) {
  // The base is taken only when the state changes. A second call with true would otherwise store
  // the grey as the colour to go back to.
  if (Engine::Change(mIsGray, bGray)) {
    if (bGray) mBaseColor = GetColor();
    SetColor(bGray ? GrayOf(mBaseColor) : mBaseColor);
  }
  if (Engine::Change(mIsOutlineGray, bOutlineGray)) {
    if (bOutlineGray) mBaseOutlineColor = GetOutlineColor();
    SetOutlineColor(bOutlineGray ? GrayOf(mBaseOutlineColor) : mBaseOutlineColor);
  }
}

void XUIText::UpdateTextGray() {
  if (!mIsGray) return;
  SetColor(Regray(GetColor(), mBaseColor));
  if (mIsOutlineGray) SetOutlineColor(Regray(GetOutlineColor(), mBaseOutlineColor));
}

float XUIText::SetUIText(std::string strText, bool bForceRebuild, bool bHorizontal) {
  SetText(std::move(strText));
  if (!bForceRebuild) return 0;
  // The layout is rebuilt before measuring, so that the sizes are those of the new text. Both axes
  // are measured whichever is asked for, and each keeps its own last size.
  Engine::Layout::RebuildNow(GetRectTransform());
  const auto measure = [&](Engine::Axis axis, float& last) {
    if (const float size = Engine::Layout::PreferredSize(GetRectTransform(), axis); size != 0) last = size;
  };
  measure(Engine::kAxisX, uiTextWidth);
  measure(Engine::kAxisY, uiTextHeight);
  return bHorizontal ? uiTextWidth : uiTextHeight;
}

float XUIText::GetPaddingForMaterial() const {
  // The vertex outline's width is not in the material, so the margin has to come from a copy that
  // includes it.
  return mUseNewOutline ? VertexOutlineMaterial().GlyphMargin() : UIText::GetPaddingForMaterial();
}

int XUIText::VertexChannels() const {
  using enum Engine::Canvas::Channel;
  // FinishVertices stores the outline colour in uv2, so kUv2 has to stay in this set.
  return kUv1 | kUv2 | kNormal | kTangent;
}

void XUIText::FillVertextData() {
  Engine::Guarded([&] { OnPreRenderText(SharedInfo()); });
  // Tested after the handlers, since one of them may have switched the text off.
  if (IsActive()) UIText::FillVertextData();
}

void XUIText::FinishVertices(std::span<Engine::Vertex> vertices) const {
  if (!mUseNewOutline) return;
  // The ratio depends on the material and the width, not on the vertex, so it is worked out once.
  const float ratio = GetScaleRatio();
  for (Engine::Vertex& vertex : vertices) {
    vertex.uv0.z = x_outlineWidth;
    vertex.uv0.w = ratio;
    vertex.uv2 = x_outlineColor.ToVector();
  }
}

void XUIText::Describe(Engine::Class<XUIText, Engine::UIText>& c) {
  using Engine::Defaults;
  c.Publish("XFrameWork.XUIText");
  c.Field<&XUIText::mUseNewOutline>("mUseNewOutline");
  c.Field<&XUIText::x_outlineColor>("x_outlineColor");
  c.Field<&XUIText::x_outlineWidth>("x_outlineWidth");
  c.Field<&XUIText::OnPreRenderText>("OnPreRenderText", Engine::Scripted);
  c.Method<&XUIText::GetScaleRatio>("GetScaleRatio");
  c.Method<&XUIText::SetOutlineColor>("SetOutlineColor");
  c.Method<&XUIText::GetOutlineColor>("GetOutlineColor");
  c.Method<&XUIText::SetGrayColor>("SetGrayColor", Defaults(false));
  c.Method<&XUIText::UpdateTextGray>("UpdateTextGray");
  c.Method<&XUIText::SetOverflowMode>("SetOverflowMode");
  // All three arguments have defaults here, whereas a C++ caller must give the text.
  c.Method<&XUIText::SetUIText>("SetUIText", Defaults(std::string(), false, false));
  c.Method<&XUIText::UpdateMeshPadding>("UpdateMeshPadding");
}
ENGINE_CLASS(XUIText);

}  // namespace XFrameWork
