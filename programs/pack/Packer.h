#pragma once

#include <cstdint>
#include <string>

// Turns a game folder into what the player runs; docs/bundles.md tells both forms.
namespace Pack {

enum class Form {
  // OUT/Streamingassets/data/
  Package,
  // The same files in the zip file OUT/base.apk, for the platform "android".
  AndroidPackage,
  // OUT/bundles/, unwrapped and under their own names, for the resource mode Res.
  Bundles,
};

struct Report {
  // The folder or file that was written.
  std::string path;
  size_t scripts = 0;
  size_t assets = 0;
  size_t bundles = 0;
  uint64_t bytes = 0;
};

// The same input gives the same bytes. A fault is an Engine::Error that names the file, and leaves what was
// packed there before whole.
Report PackGame(const std::string& source, const std::string& out, Form form = Form::Package);

}  // namespace Pack
