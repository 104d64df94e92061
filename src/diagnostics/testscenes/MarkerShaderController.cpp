/*
 * Turns the bits of a number into a small texture and hands it to a material, once at the start
 * and then whenever the number changes.
 */
#include "diagnostics/testscenes/MarkerShaderController.h"

#include "engine/gfx/Texture.h"
#include "engine/script/Class.h"

namespace XApp {

using namespace Engine;

void MarkerShaderController::OnUpdate() {
  // Only markerValue is watched; new divisions or another material take effect at the next Apply.
  if (markerValue != lastValue) Apply();
}

void MarkerShaderController::Apply() {
  // Noted before the checks, so that an unusable setup is not tried again on every update.
  lastValue = markerValue;
  if (!material || divisions <= 0 || divisions > Image::kMaxSide) return;
  Image image(divisions, divisions);
  // Pixel i counts along the rows from the first one, which is the texture's bottom row.
  for (int i = 0; i < divisions * divisions; ++i) {
    // A value of 5 sets pixels 0 and 2, and in larger images 32 and 34 too. The default 25 pixels
    // leave out bits 25 to 31.
    const bool isSet = (static_cast<uint32_t>(markerValue) >> (i % 32) & 1) != 0;
    image.Set(i % divisions, i / divisions, isSet ? Color32(255, 0, 0, 255) : Color32(255, 255, 255, 0));
  }
  material->SetTexture("_MarkerTex", ImageTexture::New(std::move(image)));
  material->SetInt("_Divisions", divisions);
}

void MarkerShaderController::Describe(Class<MarkerShaderController, Component>& c) {
  c.Field<&MarkerShaderController::material>("material", Stored);
  c.Field<&MarkerShaderController::divisions>("divisions", Stored);
  c.Field<&MarkerShaderController::markerValue>("markerValue", Stored);
  c.Field<&MarkerShaderController::lastValue>("lastValue", Stored);
}
ENGINE_CLASS(MarkerShaderController);

}  // namespace XApp
