#pragma once

// Where lines end, for Latin and Chinese text.
namespace Engine::LineBreaks {

constexpr bool EndsLine(char32_t code) {
  return code == '\n' || code == '\v' || code == 0x2028 || code == 0x2029;
}
// Control codes, joiners, direction marks and variation selectors.
bool HasNoWidth(char32_t code);
// What may hang past the end of a wrapped line.
bool Hangs(char32_t code);
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace Engine::LineBreaks
