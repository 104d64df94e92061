#pragma once

#include "engine/gui/Gui.h"

namespace XFrameWork {

// The smoothed frame rate, and the largest shortfall against `frame` within the last `grab` seconds, in the
// top-left corner. It sits disabled on the boot object; XMain.ShowFPS switches it.
class XDisplayFps : public Engine::GuiComponent {
 public:
  // Frames a second that the game aims at.
  float frame = 30;
  // Seconds for which LAG holds its largest value.
  float grab = 5;
  // Smoothed frame time, in seconds; it starts from 0, so the first readings are high.
  float deltaTime = 0;
  // The largest (frame - frame rate) of the current window, never below 0.
  float lag = 0;
  float grabTick = 0;
  Engine::GuiStyle mStyle{.fontSize = 40, .color = {1, 0, 0}, .bold = true};

  void OnCreate() override;
  void OnUpdate() override;
  void OnGui() override;

  // What a GUI pass shows, the FPS line and the LAG line; it also moves the LAG window on.
  std::array<std::string, 2> TakeReadings();

  static void Describe(Engine::Class<XDisplayFps, Engine::GuiComponent>& c);
};

}  // namespace XFrameWork
