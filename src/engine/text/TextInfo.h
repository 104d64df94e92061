#pragma once

#include <optional>

#include "engine/gfx/Mesh.h"
#include "engine/gfx/Texture.h"

// The tables of a laid-out text. Positions are in the text's local space, with y up.
namespace Engine {

// A displayed character. Tags have no slot; line breaks and U+200B have one; a surrogate pair is one slot.
struct CharacterInfo {
  char32_t code = 0;
  // Where it stands in the text, in UTF-16 units.
  int index = 0;
  int length = 0;
  int line = 0;
  // The pen's x before and after it.
  float origin = 0;
  float advance = 0;
  // The y of the top and the bottom of its font at its size.
  float ascender = 0;
  float descender = 0;
  // Whether it has a picture.
  bool isVisible = false;
};

// Slots of the character table, both ends included. A line break belongs to the line that it ends.
struct LineInfo {
  int firstCharacter = 0;
  int lastCharacter = 0;
  float ascender = 0;
  float baseline = 0;
  float descender = 0;
};

struct WordInfo {
  int firstCharacter = 0;
  int lastCharacter = 0;
};

struct LinkInfo {
  std::string id;
  int firstCharacter = 0;
  int lastCharacter = 0;
};

// The glyphs that lie on one atlas page: four vertices each, bottom left, top left, top right, bottom right.
// uv0 is the place in the atlas, and uv1.x is 1 for bold.
struct TextMesh {
  Handle<Texture> atlas;
  std::vector<Vertex> vertices;
};

struct CharacterHit {
  enum class Side { Left, Right };

  int character = 0;
  Side side = Side::Left;
};

// An empty text has no characters and no lines.
struct TextInfo {
  int CharacterCount() const { return static_cast<int>(characters.size()); }
  int LineCount() const { return static_cast<int>(lines.size()); }
  int WordCount() const { return static_cast<int>(words.size()); }

  // The nearest character of the nearest line. A blank that ends a line, and what has no width, is always hit
  // on its left.
  std::optional<CharacterHit> NearestCharacter(Vector2 point) const;
  // Indexes into `words` and `links`.
  std::optional<int> WordAt(Vector2 point) const;
  std::optional<int> LinkAt(Vector2 point) const;

  static void Describe(Class<TextInfo>& c);

  std::vector<CharacterInfo> characters;
  std::vector<LineInfo> lines;
  std::vector<WordInfo> words;
  std::vector<LinkInfo> links;
  // Around the lines, from the first ascender to the last descender; and around the glyphs' shapes alone.
  Rect bounds;
  Rect geometryBounds;
  // Some may be empty.
  std::vector<TextMesh> meshes;
};

}  // namespace Engine
