/*
 * Holds the platform and the root folder, and works out the other folders from these two at each
 * call, so a change of either shows in the next path asked for.
 */
#include "engine/host/Platform.h"

#include <atomic>
#include <filesystem>

#include "engine/base/Enum.h"
#include "engine/base/Strings.h"

namespace Engine {
namespace {

std::atomic<Platform> gPlatform = Platform::Desktop;
std::string gRoot;

}  // namespace

Platform CurrentPlatform() { return gPlatform; }
void SetPlatform(Platform platform) { gPlatform = platform; }

std::optional<Platform> ParsePlatform(std::string_view name) {
  for (const EnumInfo::Entry& entry : EnumOf(typeid(Platform)).entries) {
    // The names come from the ENGINE_ENUM entry at the end.
    if (EqualsIgnoringCase(entry.name, name)) return static_cast<Platform>(entry.value);
  }
  return std::nullopt;
}

std::string Folders::Root() { return gRoot.empty() ? std::filesystem::current_path().string() : gRoot; }

void Folders::SetRoot(const std::string& folder) {
  gRoot = folder.empty() ? "" : std::filesystem::absolute(folder).lexically_normal().string();
  // With "/home/u" as working directory, "game/" becomes "/home/u/game/" and loses its last slash
  // here. A bare "/" is kept.
  if (gRoot.size() > 1 && gRoot.ends_with('/')) gRoot.pop_back();
}

std::string Folders::Data() {
  switch (gPlatform) {
    case Platform::Android: return Root() + "/base.apk";
    case Platform::Editor: return Root() + "/Assets";
    default: return Root();
  }
}

std::string Folders::Packaged() {
  return gPlatform == Platform::Android ? "jar:file://" + Data() + "!/assets" : Data() + "/Streamingassets";
}

std::string Folders::Persistent() { return Root() + "/Persistent"; }
std::string Folders::TemporaryCache() { return Root() + "/Cache"; }

ENGINE_ENUM(Platform, "Engine.Platform", Desktop, Android, Ios, Editor, Other);

}  // namespace Engine
