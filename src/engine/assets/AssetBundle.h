#pragma once

#include <unordered_map>

#include "engine/assets/AssetSlot.h"
#include "engine/assets/BundleFormat.h"

namespace Engine {

// An open bundle. It keeps the assets that were loaded from it; dropping it is Unload(false). A name matches
// in any case: as a path, with or without "assets/", as a file name, or as a title.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  // Gives the bundle's bytes, or throws.
  using Opener = std::function<std::shared_ptr<BundleStream>()>;

  // Reads the index only. Null, with an error line that names `label`, for anything but a whole bundle.
  static std::shared_ptr<AssetBundle> Open(const Opener& open, std::string_view label);
  static std::shared_ptr<AssetBundle> OpenFile(const std::string& path, int64_t offset = 0);
  explicit AssetBundle(std::shared_ptr<BundleStream> stream);
  ~AssetBundle();

  // The same object as the last time, while that lives; destroying an asset releases it. Empty when the
  // bundle has no such `wanted`, and, with an error line, when the asset is faulty or refers to one in no
  // open bundle.
  Handle<Object> Load(std::string_view name, const ClassInfo& wanted);
  template <class T>
  Handle<T> Load(std::string_view name) {
    return Load(name, ClassOf<T>()).template As<T>();
  }
  std::vector<Handle<Object>> LoadAll(const ClassInfo& wanted);
  template <class T>
  std::vector<Handle<T>> LoadAll() {
    std::vector<Handle<T>> assets;
    for (const Handle<Object>& asset : LoadAll(ClassOf<T>())) assets.push_back(asset.template As<T>());
    return assets;
  }

  // Lower-case and in the order of packing, such as "assets/ui/logo.png".
  std::vector<std::string> AssetPaths() const;

  // Closes it for good. With the flag, what was loaded is destroyed even where it is still in use.
  void Unload(bool destroyObjects);

  // As Load, from the oldest open bundle that has it. This is how a scene is found by its name.
  static Handle<Object> LoadFromAny(std::string_view name, const ClassInfo& wanted);
  // Lets go of every asset that only its bundle refers to, and says whether there was one. What those refer
  // to is unused once the end of the frame has destroyed them.
  static bool DropUnusedAssets();

 private:
  friend class AssetRequest;

  std::span<const uint32_t> EntriesUnder(const std::string& key) const;
  std::span<const uint32_t> Candidates(std::string_view name) const;
  bool MayGive(uint32_t index, const ClassInfo& wanted) const;
  Handle<Object> LoadIfFitting(uint32_t index, const ClassInfo& wanted);
  // The whole asset when neither it nor a part of it is a `wanted`.
  Handle<Object> LoadEntry(uint32_t index, const ClassInfo& wanted);
  Handle<Object> Resolve(const std::string& path, const ClassInfo& wanted);
  // Counts what the file of the entry will hold once decoded, or refuses it when that would take the bundle's
  // loaded assets past their bound.
  void ReserveDecoded(uint32_t index, const AssetFile& file);

  std::shared_ptr<BundleStream> mStream;
  std::vector<BundleEntry> mEntries;
  std::unordered_map<std::string, std::vector<uint32_t>> mByName;
  std::map<uint32_t, AssetSlot> mSlots;
  // What each whole asset held when it was decoded, and their sum; that of an asset destroyed since counts
  // until the sum comes near the bound.
  std::map<uint32_t, size_t> mDecodedSizes;
  size_t mDecodedSize = 0;
  // What an AssetRequest has unpacked already, for the length of its load.
  std::optional<AssetFile> mReadAhead;
};

}  // namespace Engine
