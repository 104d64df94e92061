/*
 * Works out how far around a glyph's shape its quad must reach for the material's effects to show.
 * Of reads the values, Reach adds up the effects, ScaleRatio shrinks them to the field, and
 * GlyphMargin turns the result into atlas pixels.
 */
#include "engine/text/TextMaterial.h"

#include "engine/assets/BuiltinAssets.h"

namespace Engine {
namespace {

// Room for the smoothing of an edge, in atlas pixels: half a screen pixel down to a font size of 8.
constexpr float kSmoothingMargin = 3;

float Reach(const TextMaterial& material) {
  return material.outlineWidth + (material.dilation + material.weight * 0.25f) + material.outlineSoftness;
}

}  // namespace

Handle<Material> TextMaterial::Default() {
  static Handle<Material> material;
  if (!material) material = BuiltinAssets::Find<Material>("Builtin/Text.mat");
  return material;
}

PropertyId TextMaterial::OutlineColorId() {
  static const PropertyId id("_OutlineColor");
  return id;
}

TextMaterial TextMaterial::Of(const Handle<Material>& material) {
  static const PropertyId gradientScale("_GradientScale"), normalWeight("_WeightNormal"),
      boldWeight("_WeightBold"), dilation("_Dilation"), outlineWidth("_OutlineWidth"),
      softness("_OutlineSoftness"), masking("_Masking");
  // This property tells a distance-field text material from others.
  if (!material || !material->HasProperty(normalWeight)) return {};
  return {material->GetFloat(gradientScale),
          std::max(material->GetFloat(boldWeight), material->GetFloat(normalWeight)),
          material->GetFloat(dilation),
          material->GetFloat(outlineWidth),
          material->GetFloat(softness),
          material->GetFloat(masking) != 0};
}

// Effects that add up to more than 1 shrink in proportion. With a gradient scale of 10, a reach of
// 0.5 gives 0.9 and a reach of 2 gives 0.45.
float TextMaterial::ScaleRatio() const {
  return gradientScale > 1 ? (gradientScale - 1) / (gradientScale * std::max(1.f, Reach(*this))) : 0;
}

// For scale 10 and reach 0.5 it is 0.5 * 0.9 * 10 + 3 = 7.5. A reach of 1 would give 12 and is
// held at 9.
float TextMaterial::GlyphMargin() const {
  if (!(gradientScale > 1)) return 0;
  return std::min(gradientScale - 1,
                  std::max(0.f, Reach(*this)) * ScaleRatio() * gradientScale + kSmoothingMargin);
}

}  // namespace Engine
