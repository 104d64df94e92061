/*
 * Passes requests for an on-screen keyboard to the installed device, and gives empty answers while
 * there is none.
 */
#include "engine/host/SoftKeyboard.h"

#include "engine/scene/Frame.h"

namespace Engine {
namespace {

std::shared_ptr<SoftKeyboard::Device> gDevice;

// This gives up one share of the device, which lives on while someone else holds another. The flag
// is reset too, or it would outlast the shutdown.
const FrameHook kForget(Phase::Release, [] {
  gDevice = nullptr;
  SoftKeyboard::hideInput = false;
});

}  // namespace

bool SoftKeyboard::hideInput = false;

void SoftKeyboard::SetDevice(std::shared_ptr<Device> device) { gDevice = std::move(device); }
bool SoftKeyboard::IsSupported() { return gDevice != nullptr; }

std::shared_ptr<SoftKeyboard> SoftKeyboard::Open(const Options& options) {
  return gDevice ? gDevice->Open(options) : nullptr;
}

Rect SoftKeyboard::Area() { return gDevice ? gDevice->Area() : Rect(); }

ENGINE_ENUM(SoftKeyboard::Layout, "Engine.SoftKeyboardLayout", Default, ASCIICapable, NumbersAndPunctuation,
            URL, NumberPad, PhonePad, NamePhonePad, EmailAddress);
ENGINE_ENUM(SoftKeyboard::Status, "Engine.SoftKeyboardStatus", Visible, Done, Canceled, LostFocus);

}  // namespace Engine
