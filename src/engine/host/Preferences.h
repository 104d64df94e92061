#pragma once

#include <string_view>

// Settings of this installation: the members of the object in "preferences.json", in the persistent folder.
namespace Engine::Preferences {

// `fallback` when the file or the member is missing. A file that cannot be understood is a FormatError.
int GetInt(std::string_view name, int fallback);

}  // namespace Engine::Preferences
