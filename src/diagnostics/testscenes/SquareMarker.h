#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace XApp {

// For test scenes: a 4 x 4 grid of squares that shows the low 16 bits of markerValue, bit i at column i mod 4
// and row i / 4.
class SquareMarker : public Engine::Component {
 public:
  int markerValue = 0;
  // The value last shown.
  int laslValue = 0;
  float squareSize = 1;
  Engine::Color defaultColor = Engine::kWhite;
  Engine::Color markedColor{1, 0, 0};
  // By column, then row.
  std::array<std::array<Engine::Handle<Engine::SceneObject>, 4>, 4> squares;

  void OnStart() override;
  void OnUpdate() override;
  void Apply(int value);

  static void Describe(Engine::Class<SquareMarker, Engine::Component>& c);

 private:
  void MakeGrid();
};

}  // namespace XApp
