/*
 * Sorts scripts and assets into named bundles and turns these into bytes. The constructor only
 * places paths and refuses clashing names; Build reads the files and hands each finished bundle to
 * the sink. Preparing an asset also records its references in mAssets, so the check for cycles and
 * the two manifests must come after all the bundles are built.
 */
#include "pack/BundleBuilder.h"

#include <lua.hpp>

#include "core/config/XAppConst.h"
#include "core/io/PathText.h"
#include "engine/assets/BundleFormat.h"
#include "engine/base/ToText.h"
#include "engine/base/Unicode.h"
#include "resources/XResource.h"
#include "resources/XResourceUtil.h"
#include "resources/scripts/XLuaLoader.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace XFrameWork;

bool IsAtlas(std::string_view bundleName) {
  return XResourceUtil::CheckResAssetType(bundleName) != XResAssetType::Default;
}

// "main.lua" becomes "lua/main.lua.bytes", while a path that already ends with ".bytes" only gets
// the folder in front.
std::string ScriptAssetPath(const std::string& path) {
  return Concat("lua/", path, path.ends_with(".bytes") ? "" : ".bytes");
}

// Loads the code without running it, so only syntax errors show up here. Lua uses the chunk name
// after "=" as it stands, so a message starts with "line:" and the number. The message belongs to
// the Lua state and is copied into the exception before the state closes.
void CheckCompiles(const std::string& path, std::string_view code) {
  const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
  if (luaL_loadbuffer(state.get(), code.data(), code.size(), "=line") != 0)
    throw FormatError(Concat("lua/", path, ": ", lua_tostring(state.get(), -1)));
}

// A reference is an object whose only member is "asset" with a string value, such as {"asset":
// "ui/a.png"}. An object with more members is not one itself, but its values are still searched at
// all depths.
void CollectReferences(JsonValue json, std::vector<std::string>& paths) {
  if (json.GetKind() == JsonValue::Kind::Array) {
    for (JsonValue element : json.Elements()) CollectReferences(element, paths);
  } else if (json.GetKind() == JsonValue::Kind::Object) {
    const std::vector<JsonValue::Member> members = json.Members();
    if (members.size() == 1 && members[0].name == "asset" &&
        members[0].value.GetKind() == JsonValue::Kind::String)
      paths.emplace_back(members[0].value.AsString());
    for (const JsonValue::Member& member : members) CollectReferences(member.value, paths);
  }
}

// An asset can refer to others from its own JSON, from its settings, or from both; the lists are
// joined and may hold duplicates. Broken JSON is reported with the asset's path.
std::vector<std::string> ReferencesOf(const AssetFile& file) {
  std::vector<std::string> paths;
  try {
    if (AssetKind::Of(file.path)->isJson) CollectReferences(JsonDocument(AsText(file.bytes)).Root(), paths);
    if (!file.settings.empty()) CollectReferences(JsonDocument(file.settings).Root(), paths);
  } catch (const JsonError& error) {
    throw FormatError(Concat(file.path, ": ", error.Message()));
  }
  return paths;
}

Bytes BundleOf(std::string path, std::string_view text) {
  BundleWriter writer;
  writer.Add({std::move(path), ToBytes(text)});
  return writer.Finish();
}

// Writes a bundle's name with a colon, then one line for each atlas that it needs. Bundles that
// need no atlas are left out.
std::string AtlasList(const BundleManifest::Dependencies& dependencies) {
  std::string list;
  for (const auto& [name, needed] : dependencies) {
    std::string atlases;
    for (const std::string& dependency : needed) {
      if (IsAtlas(dependency)) atlases += dependency + '\n';
    }
    if (!atlases.empty()) list += name + ":\n" + atlases;
  }
  return list;
}

}  // namespace

// The assets folder must be added before Paths() is read. Builtin assets get no bundle, and
// PrepareAsset passes over references to them for the same reason.
BundleBuilder::BundleBuilder(std::string gameFolder, const GameSettings& settings)
    : mGameFolder(std::move(gameFolder)) {
  mSources.AddFolder(mGameFolder + "/assets");
  for (const std::string& path : ListFilesBelow(mGameFolder + "/lua")) PlaceScript(path);
  for (const std::string& path : mSources.Paths()) {
    if (!mSources.IsBuiltin(path)) PlaceAsset(path, settings);
  }
}

void BundleBuilder::PlaceScript(const std::string& path) {
  Place(XLuaLoader::GetLuaBundleName(path), {Concat("lua/", PathText::Folder(path)), true},
        AssetFileName(ScriptAssetPath(path)), path);
  ++mScriptCount;
}

// Case is ignored in the comparison with fileBundles. With "Data/" among them, "data/items.json"
// gets a bundle named after its whole path; otherwise it would share the one of the folder "data".
// An asset at the top has no folder to name a bundle after, so it must be listed.
void BundleBuilder::PlaceAsset(const std::string& path, const GameSettings& settings) {
  const bool isAlone = std::ranges::any_of(
      settings.fileBundles,
      [key = ToLower(path)](const std::string& start) { return key.starts_with(ToLower(start)); });
  const std::string bundlePath(isAlone ? path : PathText::Folder(path));
  if (bundlePath.empty())
    throw FormatError(path + R"(: an asset must lie in a folder, or be among "fileBundles")");
  const std::string bundleName = XResourceUtil::FormatBundleNameByPath(bundlePath, "", true);
  Place(bundleName, {"assets/" + bundlePath}, AssetFileName(path), path);
  mAssets[ToLower(path)] = {path, bundleName};

  // Sprites are told apart by title alone, without their folder, so two atlases cannot both hold
  // an "icon.png". A failed emplace keeps the earlier path, which the message then names as the
  // other party.
  if (!IsAtlas(bundleName)) return;
  if (AssetExtension(path) != XAppConst::PngExt) throw FormatError(path + ": an atlas holds only .png files");
  if (const auto [sprite, isNew] = mSprites.emplace(AssetTitle(path), path); !isNew)
    throw FormatError(
        Concat(path, " and ", sprite->second, ": a sprite's name must be unique across all atlases"));
}

// The first file to use a bundle name creates the bundle, and later ones must come from the same
// origin, since two different folders can be turned into one name. Asset names are compared in
// lower case, so "A.png" and "a.png" in one folder clash.
void BundleBuilder::Place(const std::string& bundleName, const Bundle& as, std::string_view assetName,
                          const std::string& path) {
  Bundle& bundle = mBundles.try_emplace(bundleName, as).first->second;
  if (bundle.origin != as.origin)
    throw FormatError(Concat(as.origin, " and ", bundle.origin, ": both give the bundle name ", bundleName));
  if (const auto [file, isNew] = bundle.files.emplace(ToLower(assetName), path); !isNew)
    throw FormatError(Concat(path, " and ", file->second, ": both give the same asset name"));
}

// This loop must run first: BuildAssets and BuildAtlas fill in the references that RefuseCycles
// and FindDependencies follow. The sink therefore gets the game's bundles before a cycle can be
// found, and its caller must be ready to drop them when this throws.
void BundleBuilder::Build(const Sink& sink) {
  for (const auto& [name, bundle] : mBundles)
    sink(name, bundle.holdsScripts ? BuildScripts(bundle)
               : IsAtlas(name)     ? BuildAtlas(name, bundle)
                                   : BuildAssets(bundle));

  std::map<std::string, bool> isFinished;
  for (const auto& [key, asset] : mAssets) RefuseCycles(key, isFinished);
  const BundleManifest::Dependencies dependencies = FindDependencies();
  sink(XAppConst::ResDirResName,
       BundleOf(Concat(BundleManifest::kAssetName, ".asset"), BundleManifest::Encode(dependencies)));
  sink(XAppConst::ResDependSpriteAtlasName,
       BundleOf(XAppConst::ResDependSpriteAtlasName, AtlasList(dependencies)));
}

// The byte order mark is removed before the check, so the bundle holds exactly the text that was
// compiled. Files that do not end with ".lua" go in unchanged and unchecked.
Bytes BundleBuilder::BuildScripts(const Bundle& bundle) const {
  BundleWriter writer;
  for (const auto& [name, path] : bundle.files) {
    Bytes bytes = ReadFile(mGameFolder + "/lua/" + path);
    if (path.ends_with(".lua")) {
      bytes = ToBytes(SkipUtf8Mark(AsText(bytes)));
      CheckCompiles(path, AsText(bytes));
    }
    writer.Add({ScriptAssetPath(path), std::move(bytes)});
  }
  return writer.Finish();
}

Bytes BundleBuilder::BuildAssets(const Bundle& bundle) {
  BundleWriter writer;
  for (const auto& [name, path] : bundle.files) writer.Add(PrepareAsset(path));
  return writer.Finish();
}

// Pictures and paths are filled in the same order, that of the lower-case asset names, so the two
// lists match by position. The bundle holds the one combined atlas, added together with the paths
// of its pictures.
Bytes BundleBuilder::BuildAtlas(const std::string& bundleName, const Bundle& bundle) {
  std::vector<AssetFile> pictures;
  std::vector<std::string> paths;
  for (const auto& [name, path] : bundle.files) {
    pictures.push_back(PrepareAsset(path));
    paths.push_back(path);
  }
  AssetFile atlas{Concat(XResource::FormatAtlasAssetPath(bundleName), kAtlasExtension)};
  try {
    atlas.bytes = Require(AssetKind::Of(atlas.path), "the asset kind of atlases").combine(pictures);
  } catch (const Error& error) {
    throw FormatError(Concat(bundle.origin, ": ", error.Message()));
  }
  BundleWriter writer;
  writer.Add(atlas, paths);
  return writer.Finish();
}

// Besides preparing the file, this stores its references under lower-case keys, where repeated
// ones fall together. Each stored key is known to exist in mAssets, which lets later steps look it
// up with at().
AssetFile BundleBuilder::PrepareAsset(const std::string& path) {
  AssetFile file = mSources.Prepare(path);
  for (const std::string& reference : ReferencesOf(file)) {
    if (mSources.IsBuiltin(reference)) continue;
    if (!mAssets.contains(ToLower(reference)))
      throw FormatError(Concat(path, ": it refers to '", reference, "', which does not exist"));
    mAssets.at(ToLower(path)).references.insert(ToLower(reference));
  }
  return file;
}

// An asset is decoded after all that it refers to.
void BundleBuilder::RefuseCycles(const std::string& key, std::map<std::string, bool>& isFinished) const {
  // A key has three states: absent when unvisited, false while its references are being followed,
  // and true when done. With a referring to b and b to a, the second visit to a finds false and
  // throws. The iterator stays valid while deeper calls insert, as std::map guarantees.
  const auto [state, isNew] = isFinished.emplace(key, false);
  if (state->second) return;
  if (!isNew) throw FormatError(mAssets.at(key).path + ": its references lead back to itself");
  for (const std::string& reference : mAssets.at(key).references) RefuseCycles(reference, isFinished);
  state->second = true;
}

// Lifts the references from assets to bundles, then collects what each bundle needs directly or
// through others: if a needs b and b needs c, a lists both.
BundleManifest::Dependencies BundleBuilder::FindDependencies() const {
  std::map<std::string, std::set<std::string>> direct;
  for (const auto& [key, asset] : mAssets) {
    for (const std::string& reference : asset.references)
      direct[asset.bundleName].insert(mAssets.at(reference).bundleName);
  }
  BundleManifest::Dependencies all;
  for (const auto& [name, needed] : direct) {
    std::set<std::string> reached;
    // Bundles can need each other in a circle even when their assets do not, so only a bundle
    // reached for the first time is expanded; without that the loop would not end.
    for (std::vector<std::string> open{name}; !open.empty();) {
      const std::string next = std::move(open.back());
      open.pop_back();
      if (reached.insert(next).second && direct.contains(next))
        open.insert(open.end(), direct.at(next).begin(), direct.at(next).end());
    }
    // References within one bundle, or a circle back to it, would make it depend on itself. A
    // bundle left with nothing gets no entry.
    reached.erase(name);
    if (!reached.empty()) all[name].assign(reached.begin(), reached.end());
  }
  return all;
}

}  // namespace Pack
