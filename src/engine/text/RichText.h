#pragma once

#include "engine/text/TextInfo.h"

namespace Engine {

// Sizes beyond it count as it.
inline constexpr float kMaxFontSize = 1000;

// A displayed character with what the tags say of it.
struct StyledCharacter {
  char32_t code = 0;
  int index = 0;
  int length = 0;
  float size = 0;
  // In place of the text's colour; the two alphas multiply.
  std::optional<Color32> color;
  bool isBold = false;
  bool isUnderlined = false;
};

struct RichText {
  // The tags are <b>, <u>, <color=#rrggbb> or <color=#rrggbbaa>, <size=n> and <link="id">. One that is
  // unknown, malformed or without its partner is text.
  void Parse(std::u16string_view text, float fontSize, bool readsTags);

  std::vector<StyledCharacter> characters;
  std::vector<LinkInfo> links;
};

}  // namespace Engine
