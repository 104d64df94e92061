/*
 * Shows a smoothed frame rate and its worst recent shortfall. OnUpdate ages the window and moves
 * the average once a frame; each GUI pass gets its two lines from TakeReadings, which also
 * restarts an expired window.
 */
#include "diagnostics/XDisplayFps.h"

#include "engine/base/NumberFormat.h"
#include "engine/base/Strings.h"
#include "engine/host/Screen.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XDisplayFps::OnCreate() {
  // The window starts out expired, so the first reading begins a new one.
  grabTick = grab;
  Gui::PrepareText("0123456789 FPSLAG", mStyle.fontSize);
}

void XDisplayFps::OnUpdate() {
  grabTick += Time::Delta();
  // Each frame closes a tenth of the gap: from 0.020 s, a frame of 0.050 s gives 0.023 s, about 43
  // FPS.
  deltaTime += (Time::Delta() - deltaTime) * 0.1f;
}

std::array<std::string, 2> XDisplayFps::TakeReadings() {
  const float fps = 1 / deltaTime;
  if (grabTick >= grab) {
    lag = 0;
    grabTick = 0;
  }
  // With a target of 30 and a rate of 22, lag rises to 8 and stays there until a larger shortfall
  // or a new window.
  if (frame - fps > lag) lag = frame - fps;
  return {Concat("  ", FormatFixed(fps, 0), " FPS"), Concat("  ", FormatFixed(lag, 0), " LAG")};
}

void XDisplayFps::OnGui() {
  const auto [fpsLine, lagLine] = TakeReadings();
  const float width = static_cast<float>(Screen::Width());
  const float height = static_cast<float>(Screen::Height() * 2 / 100);
  Gui::Label({0, 1, width, height}, fpsLine, mStyle);
  Gui::Label({200, 1, width, height}, lagLine, mStyle);
}

void XDisplayFps::Describe(Class<XDisplayFps, GuiComponent>& c) {
  c.Field<&XDisplayFps::frame>("frame", Stored);
  c.Field<&XDisplayFps::grab>("grab", Stored);
}
ENGINE_CLASS(XDisplayFps);

}  // namespace XFrameWork
