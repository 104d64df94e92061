#pragma once

#include <memory>
#include <string>

#include "engine/math/Geometry.h"

namespace Engine {

// One showing of a phone's on-screen keyboard, which holds the text while it is edited.
class SoftKeyboard {
 public:
  enum class Layout {
    Default,
    ASCIICapable,
    NumbersAndPunctuation,
    URL,
    NumberPad,
    PhonePad,
    NamePhonePad,
    EmailAddress
  };
  enum class Status { Visible, Done, Canceled, LostFocus };

  struct Options {
    std::string text;
    Layout layout = Layout::Default;
    bool autocorrect = false;
    bool multiLine = false;
    bool secure = false;
    bool alert = false;
    std::string placeholder;
    // 0 for none.
    int characterLimit = 0;
  };

  // In UTF-16 units.
  struct Range {
    int start = 0;
    int length = 0;
    bool operator==(const Range&) const = default;
  };

  // What a platform with such a keyboard installs. Tests have support/ScriptedKeyboard.h.
  class Device {
   public:
    virtual ~Device() = default;
    virtual std::shared_ptr<SoftKeyboard> Open(const Options& options) = 0;
    // The part of the screen that it covers; empty while it is hidden.
    virtual Rect Area() const = 0;
  };

  // It is dropped at shutdown.
  static void SetDevice(std::shared_ptr<Device> device);
  static bool IsSupported();
  // Without a device these give null, false and the empty rectangle.
  static std::shared_ptr<SoftKeyboard> Open(const Options& options);
  static Rect Area();

  // Whether keyboards open without their own text line.
  static bool hideInput;

  virtual ~SoftKeyboard() = default;

  virtual std::string Text() const = 0;
  virtual void SetText(std::string text) = 0;
  virtual Range Selection() const = 0;
  virtual void SetSelection(Range selection) = 0;
  virtual void SetCharacterLimit(int limit) = 0;
  virtual Status GetStatus() const = 0;
  bool IsActive() const { return GetStatus() == Status::Visible; }
  // Shows it again, or hides it.
  virtual void SetActive(bool active) = 0;
};

}  // namespace Engine
