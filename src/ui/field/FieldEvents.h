#pragma once

#include "engine/base/Event.h"
#include "engine/host/SoftKeyboard.h"
#include "engine/script/LuaValue.h"

// An input field's lists of listeners are objects, so that a script can make one and give it to several
// fields.
namespace XFrameWork {

struct SubmitEvent : Engine::Event<std::string /*text*/> {};
struct OnChangeEvent : Engine::Event<std::string /*text*/> {};
struct SelectionEvent : Engine::Event<std::string /*text*/> {};
// The text, and the anchor and the focus in it.
struct TextSelectionEvent : Engine::Event<std::string /*text*/, int /*anchor*/, int /*focus*/> {};
struct TouchScreenKeyboardEvent : Engine::Event<Engine::SoftKeyboard::Status /*status*/> {};

// Takes the text, the index and a UTF-16 unit, and gives the unit to insert, or 0 for none.
using OnValidateInput = Engine::Callback<int(std::string text, int index, int character)>;

// A script's rule that writes the text itself. It takes the text, the index and a unit, and returns the unit
// (0 for a refusal) and, if it changes them, the text and the index.
class InputValidator {
 public:
  explicit InputValidator(Engine::LuaFunction rule) : mRule(std::move(rule)) {}

  char16_t Validate(std::u16string& text, int& pos, char16_t ch) const;

 private:
  Engine::LuaFunction mRule;
};

}  // namespace XFrameWork
