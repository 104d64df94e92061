#pragma once

#include "engine/gfx/DrawList.h"

namespace Engine {

// Whatever has something to draw: a renderer, a canvas, a service.
class DrawSource {
 public:
  enum class Stage {
    // Asked by every camera.
    Cameras,
    // Asked once a frame, after the cameras. Its world is the screen, in pixels from the bottom left; it is
    // drawn in sorted order with no depth.
    Overlay,
  };

  // Adds what the list's camera sees. It must run no script code.
  virtual void Collect(DrawList& list) = 0;

  // Asks those of a stage in the order in which they started, each behind a boundary.
  static void CollectAll(Stage stage, DrawList& list);

 protected:
  DrawSource() = default;
  DrawSource(const DrawSource&) = delete;
  ~DrawSource() { StopDrawing(); }

  // Starting again moves it to the end of that stage.
  void StartDrawing(Stage stage = Stage::Cameras);
  void StopDrawing();

 private:
  static void CloseGaps(Stage stage);

  Stage mStage = Stage::Cameras;
  int32_t mPlace = -1;
};

}  // namespace Engine
