#pragma once

#include <string>

// The system's clipboard; the program's own while it has no window.
namespace Engine::Clipboard {

// Always valid UTF-8.
std::string Text();
void SetText(const std::string& text);

}  // namespace Engine::Clipboard
