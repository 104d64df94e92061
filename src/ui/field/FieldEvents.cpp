/*
 * Gives scripts the listener lists and validation rules of an input field. A script can create
 * four of the lists under a published name, while the fifth offers only its listener methods.
 * Validation comes in two forms: a plain callback, and an InputValidator whose Lua function may
 * also rewrite the text and the index.
 */
#include "ui/field/FieldEvents.h"

#include "engine/base/Unicode.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

char16_t InputValidator::Validate(std::u16string& text, int& pos, char16_t ch) const {
  std::vector<LuaValue> results =
      mRule.CallWith({LuaValue::From(ToUtf8(text)), LuaValue::From(pos), LuaValue::From<int>(ch)});
  // A rule may return fewer than three values. The missing ones then read as empty, so a rule that
  // returns just 65 gives an A and leaves the text and the index alone.
  results.resize(3);
  if (results[1]) text = ToUtf16(results[1].As<std::string>());
  if (results[2]) pos = results[2].As<int>();
  return results[0] ? static_cast<char16_t>(results[0].As<int>()) : 0;
}

namespace {

void DescribeValidator(Class<InputValidator>& c) {
  c.Publish("XUIInputFieldBase.InputValidator");
  c.Constructor<LuaFunction>();
}

struct ValidationCallbacks {
  // Passing the argument is what turns the script's function into a Callback.
  static OnValidateInput New(OnValidateInput function) { return function; }

  static void Describe(Class<ValidationCallbacks>& c) {
    c.Publish("XUIInputFieldBase.OnValidateInput");
    c.Method<&New>("New");
  }
};

template <class List>
void DescribeListeners(Class<List>& c) {
  c.template Method<&List::Add>("Add");
  c.template Method<&List::Remove>("Remove");
  c.template Method<&List::Clear>("Clear");
}

template <class List, const char* Path>
void DescribeCreatable(Class<List>& c) {
  c.Publish(Path);
  c.template Constructor<>();
  DescribeListeners(c);
}

// Named arrays, because a string literal cannot be a template argument.
constexpr char kSubmit[] = "XUIInputFieldBase.SubmitEvent";
constexpr char kChange[] = "XUIInputFieldBase.OnChangeEvent";
constexpr char kSelection[] = "XUIInputFieldBase.SelectionEvent";
constexpr char kKeyboard[] = "XUIInputFieldBase.TouchScreenKeyboardEvent";

}  // namespace

// The extra parentheses keep the comma between the template arguments from splitting the macro's
// arguments.
ENGINE_CLASS_WITH(SubmitEvent, (&DescribeCreatable<SubmitEvent, kSubmit>));
ENGINE_CLASS_WITH(OnChangeEvent, (&DescribeCreatable<OnChangeEvent, kChange>));
ENGINE_CLASS_WITH(SelectionEvent, (&DescribeCreatable<SelectionEvent, kSelection>));
ENGINE_CLASS_WITH(TouchScreenKeyboardEvent, (&DescribeCreatable<TouchScreenKeyboardEvent, kKeyboard>));
ENGINE_CLASS_WITH(TextSelectionEvent, &DescribeListeners<TextSelectionEvent>);
ENGINE_CLASS_WITH(InputValidator, &DescribeValidator);
ENGINE_CLASS(ValidationCallbacks);

}  // namespace XFrameWork
