/*
 * Holds the table of bundle dependencies, and writes its file. Encode puts the JSON together by
 * hand, so its "$type" and "dependencies" must stay equal to the names in Describe, by which the
 * file is decoded.
 */
#include "engine/assets/BundleManifest.h"

#include "engine/script/Class.h"

namespace Engine {

std::string BundleManifest::Encode(const Dependencies& dependencies) {
  return Concat(R"({"$type":"Engine.BundleManifest","dependencies":)", ToJson(dependencies), '}');
}

// Gives the list as it was stored and follows nothing, so the table passed to Encode must already
// hold the indirect ones.
std::vector<std::string> BundleManifest::GetAllDependencies(const std::string& bundleName) const {
  const auto found = mDependencies.find(bundleName);
  return found == mDependencies.end() ? std::vector<std::string>() : found->second;
}

void BundleManifest::Describe(Class<BundleManifest, Asset>& c) {
  c.Publish("Engine.BundleManifest");
  c.Field<&BundleManifest::mDependencies>("dependencies", Stored);
  c.Method<&BundleManifest::GetAllDependencies>("GetAllDependencies");
}
ENGINE_CLASS(BundleManifest);

}  // namespace Engine
