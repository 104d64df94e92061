#pragma once

#include "engine/assets/AssetKind.h"
#include "engine/assets/BundleStream.h"

// The bytes of a bundle; docs/bundles.md has the layout. Reading throws an Error for whatever is damaged.
namespace Engine {

// The version text that is written, and an older one of the same length that is read too.
inline constexpr std::string_view kBundleVersion = "tolvo 1.1.0";
inline constexpr std::string_view kOldBundleVersion = "tolvo 1.0.0";

struct BundleEntry {
  // Below the assets folder, in its own case.
  std::string path;
  // The entry that holds its bytes: itself, unless it is a member of a combined asset.
  uint32_t whole = 0;
  uint64_t offset = 0;
  uint32_t storedSize = 0;
  uint32_t checksum = 0;
  uint32_t settingsSize = 0;
  uint32_t size = 0;
};

std::vector<BundleEntry> ReadBundleIndex(BundleStream& stream);
// For any thread.
AssetFile ReadBundleAsset(BundleStream& stream, const BundleEntry& entry);

// The same calls give the same bytes.
class BundleWriter {
 public:
  // `members` are the paths of the files that were combined into this one.
  void Add(const AssetFile& file, const std::vector<std::string>& members = {});
  Bytes Finish() const;

 private:
  std::vector<BundleEntry> mEntries;
  Bytes mPayloads;
  uint64_t mUnpackedSize = 0;
};

}  // namespace Engine
