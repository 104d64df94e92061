#pragma once

#include <map>

#include "engine/scene/Asset.h"

namespace Engine {

// Which bundles each bundle needs. It is packed as a data asset.
class BundleManifest : public Asset {
 public:
  static constexpr std::string_view kAssetName = "AssetBundleManifest";
  using Dependencies = std::map<std::string, std::vector<std::string>>;

  // The text of the ".asset" file that holds these.
  static std::string Encode(const Dependencies& dependencies);

  // Direct and indirect ones, sorted. None for a name that it does not know.
  std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;

  static void Describe(Class<BundleManifest, Asset>& c);

 private:
  Dependencies mDependencies;
};

}  // namespace Engine
