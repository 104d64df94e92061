#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Which platform the program acts as. It is a run-time value, so that every platform's branches run anywhere.
// Desktop takes those of the Windows player.
enum class Platform { Desktop, Android, Ios, Editor, Other };

Platform CurrentPlatform();
// Before the boot.
void SetPlatform(Platform platform);
// From "desktop", "android", "ios", "editor" or "other".
std::optional<Platform> ParsePlatform(std::string_view name);

// The platform's folders: absolute, with no separator at the end. Any thread may read them.
namespace Folders {

// The installed game, which is the working directory at first. All the others lie in it.
std::string Root();
// Before the boot; "" goes back to the working directory.
void SetRoot(const std::string& folder);

// The root; under Android the package, "base.apk", which is a zip file; in the editor "Assets".
std::string Data();
// "Streamingassets" in the data folder; under Android the address "jar:file://<package>!/assets".
std::string Packaged();
std::string Persistent();
std::string TemporaryCache();

}  // namespace Folders
}  // namespace Engine
