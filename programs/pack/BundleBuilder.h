#pragma once

#include <set>

#include "engine/assets/AssetSources.h"
#include "engine/assets/BundleManifest.h"
#include "pack/GameSettings.h"

namespace Pack {

// Sorts a game's files into bundles, checks them, and builds the bundles one at a time.
class BundleBuilder {
 public:
  using Sink = std::function<void(const std::string& bundleName, Engine::ByteSpan bytes)>;

  // Throws for names that clash.
  BundleBuilder(std::string gameFolder, const GameSettings& settings);

  // The game's bundles by name, then the two manifests.
  void Build(const Sink& sink);

  size_t ScriptCount() const { return mScriptCount; }
  size_t AssetCount() const { return mAssets.size(); }

 private:
  struct Bundle {
    // The folder or file that its name stands for.
    std::string origin;
    bool holdsScripts = false;
    // By lower-case asset name: the path below the scripts or the assets folder.
    std::map<std::string, std::string> files;
  };
  struct PlacedAsset {
    std::string path;
    std::string bundleName;
    // Keys of mAssets.
    std::set<std::string> references;
  };

  void PlaceScript(const std::string& path);
  void PlaceAsset(const std::string& path, const GameSettings& settings);
  void Place(const std::string& bundleName, const Bundle& as, std::string_view assetName,
             const std::string& path);

  Engine::Bytes BuildScripts(const Bundle& bundle) const;
  Engine::Bytes BuildAssets(const Bundle& bundle);
  Engine::Bytes BuildAtlas(const std::string& bundleName, const Bundle& bundle);
  Engine::AssetFile PrepareAsset(const std::string& path);

  void RefuseCycles(const std::string& key, std::map<std::string, bool>& isFinished) const;
  Engine::BundleManifest::Dependencies FindDependencies() const;

  std::string mGameFolder;
  Engine::AssetSources mSources;
  std::map<std::string, Bundle> mBundles;
  // By lower-case path.
  std::map<std::string, PlacedAsset> mAssets;
  // The picture of each sprite name, across all atlases.
  std::map<std::string, std::string> mSprites;
  size_t mScriptCount = 0;
};

}  // namespace Pack
