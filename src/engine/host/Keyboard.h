#pragma once

#include <optional>
#include <string>

#include "engine/host/Key.h"
#include "engine/math/Vector.h"

namespace Engine {

// Typed text comes as key-down events without a key, one for each UTF-16 unit. Of the events with a key, only
// those of Return, KeypadEnter ('\n') and Tab ('\t') carry a character.
struct KeyEvent {
  enum class Type { KeyDown, KeyUp, Command };

  bool HasModifiers() const { return shift || control || alt || command; }

  Type type = Type::KeyDown;
  Key key = Key::None;
  char16_t character = 0;
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool command = false;
  std::string commandName;
};

// Typing, for whatever has the focus. Input tells which keys are held.
namespace Keyboard {

// The next event of this frame. Those that nobody takes are dropped with the frame.
std::optional<KeyEvent> PopEvent();

// A text field switches the input method on while it has the focus.
enum class CompositionMode { Auto, On };
void SetCompositionMode(CompositionMode mode);
// The input method's unfinished text.
const std::string& Composition();
// The screen point at which it shows its candidates.
Vector2 CompositionCursor();
void SetCompositionCursor(Vector2 position);

// The one that the user's language types into numbers.
char16_t DecimalSeparator();

}  // namespace Keyboard
}  // namespace Engine
