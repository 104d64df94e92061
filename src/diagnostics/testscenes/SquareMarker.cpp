/*
 * Builds sixteen quads under its own transform at the start, then recolours them when the number
 * changes. OnStart makes the grid before it applies the value, because Apply only paints squares
 * that exist.
 */
#include "diagnostics/testscenes/SquareMarker.h"

#include "engine/gfx/MeshRenderer.h"
#include "engine/script/Class.h"

namespace XApp {

using namespace Engine;

void SquareMarker::OnStart() {
  // Noted here so that the first update does not paint the same value again.
  laslValue = markerValue;
  MakeGrid();
  Apply(markerValue);
}

void SquareMarker::OnUpdate() {
  if (markerValue == laslValue) return;
  laslValue = markerValue;
  Apply(markerValue);
}

// squareSize is read only here, so a later change does not move or resize the squares; changed
// colours show at the next Apply.
void SquareMarker::MakeGrid() {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const Handle<SceneObject> square = MeshRenderer::NewObject(Mesh::Quad());
      const Handle<Transform> transform = square->GetTransform();
      transform->SetPosition(
          {squareSize * static_cast<float>(column), squareSize * static_cast<float>(row), 0});
      transform->SetLocalScale({squareSize, squareSize, 1});
      transform->SetParent(GetTransform(), true);
      square->GetComponent<MeshRenderer>()->GetMaterial()->SetMainColor(defaultColor);
      squares[column][row] = square;
    }
  }
}

void SquareMarker::Apply(int value) {
  for (int bit = 0; bit < 16; ++bit) {
    // Bit 6 is column 2, row 1, so a value of 64 marks that square alone.
    const Handle<SceneObject>& square = squares[bit % 4][bit / 4];
    const bool isSet = (static_cast<uint32_t>(value) >> bit & 1) != 0;
    // Apply is public and may be called before the grid is made, when the handles are still empty.
    if (square)
      square->GetComponent<MeshRenderer>()->GetMaterial()->SetMainColor(isSet ? markedColor : defaultColor);
  }
}

void SquareMarker::Describe(Class<SquareMarker, Component>& c) {
  c.Field<&SquareMarker::markerValue>("markerValue", Stored);
  c.Field<&SquareMarker::laslValue>("laslValue", Stored);
  c.Field<&SquareMarker::squareSize>("squareSize", Stored);
  c.Field<&SquareMarker::defaultColor>("defaultColor", Stored);
  c.Field<&SquareMarker::markedColor>("markedColor", Stored);
}
ENGINE_CLASS(SquareMarker);

}  // namespace XApp
