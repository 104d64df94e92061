#pragma once

#include "scene/cameras/FingerPan.h"

namespace XFrameWork {

// Pans the camera sideways over a map that is wider than the view.
class MapSetting final : public FingerPan {
 public:
  void OnStart() override;
  void OnUpdate() override;

  static void Describe(Engine::Class<MapSetting, FingerPan>& c);

  // Whether the camera can be pulled beyond its limits, and how fast it then returns.
  bool springback = false;
  float distance = 0;
  // The map, in pixels. The height is not used.
  float width = 0;
  float height = 0;

 private:
  // How far the camera may rest from the middle: half of what the map would allow.
  float Reach() const { return width_c / 2 - center / 2; }
  float SpringBack(float x);
  float Slide(float x) const;

  // Half the widths of the view and of the map, in world units.
  float center = 0;
  float width_c = 0;
  bool isMove = false;
  // Counts the frames beyond a limit, from 1.
  int time = 1;
};

}  // namespace XFrameWork
