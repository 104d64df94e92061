/*
 * Writes the sources of a game into the scratch folder and turns the resource manager's state into
 * short text that tests can compare. The constructor neither packs nor boots, so a test can still
 * add or replace files before it calls Start. The helpers that use Manager or Eval need a booted
 * game.
 */
#pragma once

#include "engine/gfx/Image.h"
#include "resources/files/XDataFile.h"
#include "support/PackedGameTest.h"

namespace Testing {

// A small game in which Units needs Weapons, which needs Textures; Notes stands alone. Its scripts have short
// names for the classes, and `heard(...)`, whose calls `Heard` gives as text.
class ResourceTest : public PackedGameTest {
 public:
  ResourceTest() {
    // Counting with select('#') keeps nil arguments, which then appear as "nil". Objects are shown
    // by their name if they have one.
    AddScript("main.lua", R"(
      Finder, Manager, Util = XFrameWork.XResourceFinder, XFrameWork.XResourceManager, XFrameWork.XResourceUtil
      Mode, Json = XFrameWork.XResClearMode, XFrameWork.XDataJson
      calls = {}
      function heard(...)
        local parts = {}
        for i = 1, select('#', ...) do
          local value = select(i, ...)
          parts[i] = type(value) == 'userdata' and value.name or tostring(value)
        end
        calls[#calls + 1] = table.concat(parts, ' ')
      end)");
    AddAsset("Notes/One.txt", "one");
    AddAsset("Notes/Two.txt", "two");
    AddAsset("Notes/Board.prefab", "{}");
    AddAsset("Textures/Steel.png", Picture());
    AddAsset("Weapons/Sword.prefab", Showing("Textures/Steel.png"));
    AddAsset("Weapons/Bow.txt", "bow");
    // Knight refers only to Bow.txt, which needs nothing itself. Units still depends on Textures,
    // because Sword lies in the same bundle as Bow.
    AddAsset("Units/Knight.prefab",
             R"({"components":[{"$type":"Holder","held":{"asset":"Weapons/Bow.txt"}}]})");
  }

  static std::string Picture() { return std::string(Engine::AsText(Engine::Image(4, 4).EncodePng())); }
  static std::string Showing(const std::string& picture) {
    return R"({"components":[{"$type":"SpriteRenderer","sprite":{"asset":")" + picture +
           R"("}},{"$type":"SpriteRendererLoader"}]})";
  }

  static XFrameWork::XResourceManager& Manager() { return *XFrameWork::XResourceManager::Instance(); }
  // Reading empties the record, so each call gives only what was heard since the last one.
  std::string Heard() { return Eval("local text = table.concat(calls, '; ') calls = {} return text"); }
  // Each managed bundle with its outer, inner and handling count.
  static std::string Counts() {
    std::string text;
    for (const auto& [name, res] : *Manager().GetAllResBundle()) {
      // The name is cut at its first dot, so an entry reads like "units 1/0/0".
      text += fmt::format("{}{} {}/{}/{}", text.empty() ? "" : ", ", name.substr(0, name.find('.')),
                          res->OuterRef(), res->InnerRef(), res->HandlingRef());
    }
    return text;
  }
  // Below the scratch folder.
  static std::string Packaged(const std::string& bundle) {
    return "Streamingassets/data/" + XFrameWork::XDataFile::BundleName2DataName(bundle);
  }
  static std::string Updated(const std::string& bundle) {
    return "Tolvo/assets/data/" + XFrameWork::XDataFile::BundleName2DataName(bundle);
  }
  bool Exists(const std::string& path) const { return std::filesystem::exists(scratch.Path(path)); }
};

}  // namespace Testing
