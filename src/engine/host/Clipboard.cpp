/*
 * Goes through SDL's clipboard while its video subsystem is up and falls back to gOwnText
 * otherwise, with text cleaned to valid UTF-8 both ways.
 */
#include "engine/host/Clipboard.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Frame.h"

namespace Engine::Clipboard {
namespace {

std::string gOwnText;

const FrameHook kForget(Phase::Release, [] { gOwnText.clear(); });

}  // namespace

std::string Text() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return gOwnText;
  // SDL allocates the text it returns, so SDL_free has to release it.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return ToValidUtf8(text ? text.get() : "");
}

void SetText(const std::string& text) {
  gOwnText = ToValidUtf8(text);
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(gOwnText.c_str()) != 0)
    Log::Warning(std::string("the clipboard could not be written: ") + SDL_GetError());
}

}  // namespace Engine::Clipboard
