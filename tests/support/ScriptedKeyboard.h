/*
 * Stands in for the device and for the keyboard it opens: one object plays both parts. Install
 * registers it, Open records what the caller asked for and returns the same object, and the test
 * then changes the public fields or calls the setters as a user would.
 */
#pragma once

#include "engine/base/Unicode.h"
#include "engine/host/SoftKeyboard.h"

namespace Testing {

// A phone's keyboard on which the test plays the user.
class ScriptedKeyboard final : public Engine::SoftKeyboard,
                               public Engine::SoftKeyboard::Device,
                               public std::enable_shared_from_this<ScriptedKeyboard> {
 public:
  static std::shared_ptr<ScriptedKeyboard> Install() {
    // Open calls shared_from_this, which needs the object to be owned by a shared_ptr already.
    const auto keyboard = std::make_shared<ScriptedKeyboard>();
    SetDevice(keyboard);
    return keyboard;
  }

  std::shared_ptr<SoftKeyboard> Open(const Options& wanted) override {
    options = wanted;
    SetText(wanted.text);
    status = Status::Visible;
    ++timesOpened;
    return shared_from_this();
  }
  Engine::Rect Area() const override { return IsActive() ? area : Engine::Rect(); }

  std::string Text() const override { return text; }
  // The caret goes to the end.
  void SetText(std::string typed) override {
    text = std::move(typed);
    // Positions count UTF-16 units, not bytes: "é" moves the caret by 1, an emoji beyond U+FFFF by
    // 2.
    selection = {Engine::Utf16Length(text), 0};
  }
  Range Selection() const override { return selection; }
  void SetSelection(Range range) override { selection = range; }
  void SetCharacterLimit(int limit) override { options.characterLimit = limit; }
  Status GetStatus() const override { return status; }
  void SetActive(bool active) override {
    // Asking for the state it is already in leaves `status` as it was, so a value set by the test
    // survives.
    if (active != IsActive()) status = active ? Status::Visible : Status::Done;
  }

  Options options;
  std::string text;
  Range selection;
  Status status = Status::Done;
  int timesOpened = 0;
  Engine::Rect area{0, 0, 1080, 800};
};

}  // namespace Testing
