/*
 * Hands out the key events, composition text and candidate position kept in gInput, and tells SDL
 * or the candidate list when a setting really changes.
 */
#include "engine/host/Keyboard.h"

#include <SDL.h>
#include <unicode/dcfmtsym.h>

#include "engine/host/InputState.h"

namespace Engine::Keyboard {

std::optional<KeyEvent> PopEvent() {
  if (gInput.keyEvents.empty()) return std::nullopt;
  const KeyEvent event = gInput.keyEvents.front();
  gInput.keyEvents.pop_front();
  return event;
}

void SetCompositionMode(CompositionMode mode) {
  // Setting the same mode again returns here and keeps the unfinished text.
  if (std::exchange(gInput.compositionMode, mode) == mode) return;
  gInput.composition.clear();
  // Before video has started, the mode is just recorded.
  if (SDL_WasInit(SDL_INIT_VIDEO)) mode == CompositionMode::On ? SDL_StartTextInput() : SDL_StopTextInput();
}

const std::string& Composition() { return gInput.composition; }
Vector2 CompositionCursor() { return gInput.compositionCursor; }

void SetCompositionCursor(Vector2 position) {
  if (std::exchange(gInput.compositionCursor, position) != position) PlaceCandidateList(position);
}

char16_t DecimalSeparator() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(status);
  const icu::UnicodeString separator = symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
  // Falls back on '.' when ICU fails or the separator takes more than one UTF-16 unit.
  return U_SUCCESS(status) && separator.length() == 1 ? separator[0] : u'.';
}

}  // namespace Engine::Keyboard
