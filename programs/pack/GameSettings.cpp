/*
 * Reads a game's settings from game.json, checks them and adds the framework's own folders to
 * fileBundles. Describe names the stored members that the JSON reader can fill in.
 */
#include "pack/GameSettings.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/script/Class.h"

namespace Pack {
namespace {

using namespace Engine;

// The framework asks for these by their whole paths.
constexpr const char* kAlwaysFileBundles[] = {"Data/", "Map/Materials/", "Map/SuperMap/Prefab/Common/"};

// The separate test for "-" refuses a part such as "-1", which is a valid signed number but not
// part of a version.
void CheckVersion(std::string_view member, std::string_view version) {
  for (const std::string& part : Split(version, '.')) {
    if (Contains(part, "-") || !TryParseNumber<int32_t>(part))
      throw FormatError(Concat(member, ": expected numbers with dots between them, got '", version, "'"));
  }
}

}  // namespace

GameSettings GameSettings::Read(const std::string& gameFolder) {
  const std::string path = gameFolder + "/game.json";
  GameSettings settings;
  try {
    JsonContext handWritten;
    // A misspelt member is an error here and does not silently leave a default in place.
    handWritten.refusesUnknownMembers = true;
    if (IsFile(path)) ReadJson(settings, JsonDocument(AsText(ReadFile(path))).Root(), handWritten);
    // The versions are checked after reading, so defaults and values from the file pass through
    // the same test.
    CheckVersion("appVer", settings.appVer);
    CheckVersion("resVer", settings.resVer);
  } catch (const FormatError& error) {
    throw FormatError(Concat(path, ": ", error.Message()));
  }
  // Added after the reading, so these folders join whatever list the file gives.
  for (const char* folder : kAlwaysFileBundles) settings.fileBundles.push_back(folder);
  return settings;
}

void GameSettings::Describe(Class<GameSettings>& c) {
  c.Field<&GameSettings::appVer>("appVer", Stored);
  c.Field<&GameSettings::resVer>("resVer", Stored);
  c.Field<&GameSettings::resKey>("resKey", Stored);
  c.Field<&GameSettings::resTime>("resTime", Stored);
  c.Field<&GameSettings::fileBundles>("fileBundles", Stored);
  c.Field<&GameSettings::extracts>("extracts", Stored);
}
ENGINE_CLASS(GameSettings);

}  // namespace Pack
