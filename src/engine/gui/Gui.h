#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

struct ImFont;

namespace Engine {

// How an overlay's text looks. Sizes are in pixels.
struct GuiStyle {
  float fontSize = 16;
  Color color = kWhite;
  bool bold = false;
};

// A component that draws an immediate-mode overlay in every frame while it is enabled, over whatever the
// cameras drew. A derived class that has its own OnEnable or OnDisable calls this one's too.
class GuiComponent : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // In the Overlays phase, behind a boundary, in the order in which the overlays were enabled. Areas are
  // pixels from the top left of the screen; Dear ImGui may also be called directly, inside the screen-sized
  // window that is open then.
  virtual void OnGui() = 0;
};

// What an OnGui draws with. Outside OnGui these do nothing and a button is never pressed.
namespace Gui {

// Left and top aligned, on one line for each "\n"; text that does not fit runs past the area.
void Label(Rect area, std::string_view text, const GuiStyle& style);
// A dark, translucent panel with a light border.
void Box(Rect area);
// True in the frame in which it was clicked, or tapped.
bool Button(Rect area, std::string_view text);

// The overlay font, which has Latin and Chinese glyphs, at that many pixels. Fonts and glyphs are added to
// the atlas between frames: texts passed to the calls above are drawn from the frame after their first one
// onwards, unless PrepareText has been given them before. Direct ImGui calls should pass their texts here.
ImFont* Font(float pixels);
void PrepareText(std::string_view text, float pixels);

}  // namespace Gui

}  // namespace Engine
