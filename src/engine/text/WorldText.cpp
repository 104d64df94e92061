/*
 * Lays a text out in pixels around its object's origin and hands it to the draw list in world
 * space. Setters only mark the layout as stale, and WorldBounds regenerates a stale one. AddItems
 * draws the info as it stands, so one of WorldBounds and Regenerate must run before it.
 */
#include "engine/text/WorldText.h"

#include "engine/text/TextBlockScripting.h"
#include "engine/text/TextMaterial.h"

namespace Engine {
namespace {

constexpr float kPixelsPerUnit = 100;

}  // namespace

WorldText::WorldText() {
  mWraps = false;
  mHorizontalAlignment = HorizontalAlignment::Center;
  mVerticalAlignment = VerticalAlignment::Middle;
}

void WorldText::SetColor(Color color) {
  mColor = color;
  OnTextChanged();
}

void WorldText::SetBoxSize(Vector2 size) {
  mBoxSize = size;
  OnTextChanged();
}

Handle<Material> WorldText::DefaultMaterial() const {
  const Handle<FontAsset> font = GetFont();
  return font ? font->GetMaterial() : nullptr;
}

// A renderer is not told when its material changes, so the glyphs get all the margin that there is.
void WorldText::Regenerate() {
  GenerateInfo({mColor, FontAsset::kSpread, TextMaterial::Of(SharedMaterial()).usesMasking});
  mIsCurrent = true;
}

Matrix4 WorldText::PixelsToWorld() const {
  Matrix4 matrix = GetTransform()->LocalToWorld();
  // Only the x and y axes shrink. The position stays in units, and z does not matter as the text
  // is flat. At scale 1, pixel 250 lies 2.5 units from the origin.
  matrix[0] /= kPixelsPerUnit;
  matrix[1] /= kPixelsPerUnit;
  return matrix;
}

Bounds WorldText::WorldBounds() const {
  if (!mIsCurrent) const_cast<WorldText*>(this)->Regenerate();
  const Rect& lines = Info().bounds;
  return Bounds::FromMinMax(Vector3(lines.Min(), 0), Vector3(lines.Max(), 0)).Transformed(PixelsToWorld());
}

// Vertices that share a draw have one pair of coordinates, so bold is told by a negative u.
void WorldText::AddItems(DrawList& list, DrawItem item) {
  // Shared by all texts to keep its storage, so only one may be adding items at a time.
  static std::vector<BatchVertex> corners;
  const Matrix4 toWorld = PixelsToWorld();
  for (const TextMesh& mesh : Info().meshes) {
    if (!mesh.atlas) continue;
    corners.clear();
    for (const Vertex& vertex : mesh.vertices) {
      // A bold vertex at (0.25, 0.5) is sent as (-0.25, 0.5).
      const Vector2 uv(vertex.uv1.x > 0 ? -vertex.uv0.x : vertex.uv0.x, vertex.uv0.y);
      corners.push_back({MultiplyPoint(toWorld, vertex.position), vertex.color, uv});
    }
    item.texture = mesh.atlas.Get();
    list.AddQuads(item, corners);
  }
}

void WorldText::Describe(Class<WorldText, Renderer>& c) {
  c.Publish("Engine.WorldText");
  DescribeText(c);
  // Each name is described twice: the field reaches the member itself, the property goes through
  // the setter, which marks the layout stale.
  c.Field<&WorldText::mColor>("color", Stored);
  c.Field<&WorldText::mBoxSize>("boxSize", Stored);
  c.Property<&WorldText::GetColor, &WorldText::SetColor>("color");
  c.Property<&WorldText::BoxSize, &WorldText::SetBoxSize>("boxSize");
}
ENGINE_CLASS(WorldText);

}  // namespace Engine
