/*
 * Turns the placed characters of a text into coloured, textured quads, sorted into one mesh for
 * each atlas. FillMeshes empties the meshes that the info already has, walks the characters by
 * slot, builds a glyph quad and perhaps an underline for each, cuts them to the clip and appends
 * their corners to the mesh of their atlas. It reads the characters and lines of the info, so
 * those must be placed before it runs.
 */
#include "engine/text/Typesetter.h"

namespace Engine {
namespace {

struct Quad {
  Rect area;
  Rect uv;
};

Rect Grown(const Rect& rect, float by) { return Rect::FromMinMax(rect.Min() - by, rect.Max() + by); }

// `margin` is in atlas pixels.
Quad WithMargin(const Quad& quad, float margin, float fontSize) {
  // Both rects grow by the same share of the glyph, so the picture keeps its scale. At half the
  // sample size a margin of 4 atlas pixels adds 2 to each side of the area.
  return {Grown(quad.area, margin * fontSize / FontFace::kSampleSize),
          Grown(quad.uv, margin / FontAsset::kAtlasSide)};
}

// The stroke's middle column, stretched over the character, so that the pieces join without a seam.
Quad UnderlineQuad(const Glyph& stroke, const CharacterInfo& character, float baseline, float fontSize,
                   float margin) {
  // Only y and height count here. The x range comes from the character, so the margin does not
  // push a piece into its neighbours.
  const Rect band{0, baseline + stroke.box.y * fontSize, 0, stroke.box.height * fontSize};
  const Quad grown = WithMargin({band, stroke.uv}, margin, fontSize);
  return {{character.origin, grown.area.y, character.advance - character.origin, grown.area.height},
          {stroke.uv.Center().x, grown.uv.y, 0, grown.uv.height}};
}

std::optional<Quad> Cut(const Quad& quad, const Rect& clip) {
  const Vector2 min = glm::max(quad.area.Min(), clip.Min()), max = glm::min(quad.area.Max(), clip.Max());
  // Also drops quads that merely touch the clip. What passes has a width and a height above 0,
  // which the division below needs.
  if (!(min.x < max.x && min.y < max.y)) return std::nullopt;
  const auto uvAt = [&](Vector2 point) {
    // The texture is cut in proportion: 5 into a quad 10 wide with u from 0.2 to 0.4 gives 0.3.
    return quad.uv.Min() + (point - quad.area.Min()) / quad.area.Size() * quad.uv.Size();
  };
  return Quad{Rect::FromMinMax(min, max), Rect::FromMinMax(uvAt(min), uvAt(max))};
}

// Pages take the meshes in the order in which they are met, so a text of one page needs only the first.
TextMesh& MeshFor(const Handle<Texture>& atlas, std::vector<TextMesh>& meshes) {
  for (TextMesh& mesh : meshes) {
    if (!mesh.atlas) mesh.atlas = atlas;
    if (mesh.atlas == atlas) return mesh;
  }
  // The reference holds only until the list grows again, so it must be used before the next call.
  return meshes.emplace_back(TextMesh{atlas});
}

void AddQuad(TextMesh& mesh, const Quad& quad, Color32 color, bool isBold) {
  for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    // Four corners in order around the quad, without indices. Bold travels as 1 in uv1.x, which
    // WorldText reads back.
    mesh.vertices.push_back({Vector3(quad.area.Min() + corner * quad.area.Size(), 0), color,
                             Vector4(quad.uv.Min() + corner * quad.uv.Size(), 0, 0),
                             Vector4(isBold, 0, 0, 0)});
  }
}

}  // namespace

void Typesetter::FillMeshes(const Ink& ink, const std::optional<Rect>& clip, TextInfo& info) const {
  for (TextMesh& mesh : info.meshes) {
    // A mesh without an atlas is free for MeshFor to claim. Those left unclaimed stay in the list,
    // empty.
    mesh.atlas = nullptr;
    mesh.vertices.clear();
  }
  for (int slot = 0; slot < info.CharacterCount(); ++slot) {
    const Sort& sort = SortAt(slot);
    const CharacterInfo& character = info.characters[slot];
    // A character's own colour replaces the ink's but still fades with the ink's alpha.
    const Color32 color(sort.color ? sort.color->ToColor() * kWhite.WithAlpha(ink.color.a) : ink.color);
    const auto add = [&](const Glyph& glyph, const Quad& whole) {
      if (const std::optional<Quad> shown = clip ? Cut(whole, *clip) : whole)
        AddQuad(MeshFor(glyph.atlas, info.meshes), *shown, color, sort.isBold);
    };
    if (character.isVisible)
      add(sort.glyph, WithMargin({ShapeOf(slot, info), sort.glyph.uv}, ink.glyphMargin, sort.size));
    // Does not ask for visibility, so an invisible character that has a width still carries its
    // piece of the line.
    if (sort.isUnderlined && sort.width > 0) {
      const Glyph& stroke = mFont->Underline();
      add(stroke,
          UnderlineQuad(stroke, character, info.lines[character.line].baseline, sort.size, ink.glyphMargin));
    }
  }
}

}  // namespace Engine
