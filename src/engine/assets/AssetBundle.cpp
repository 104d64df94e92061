/*
 * Turns asset names into live objects out of opened bundles. The constructor reads the index and
 * files every entry under its names; Load and LoadAll then go through LoadIfFitting, which screens
 * an entry by its kind and turns an Error into a log line, to LoadEntry, which lets an AssetSlot
 * decode the file or give the object it still holds. References met while decoding come back
 * through Resolve, which may lead into another bundle. The bundles share one list, which each
 * joins at the end of its construction and leaves in Unload or its destructor.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetSources.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/base/Log.h"
#include "engine/base/ToText.h"
#include "engine/base/Unicode.h"

namespace Engine {
namespace {

// Oldest first. Never destroyed, because a static may still hold a bundle at exit.
std::vector<AssetBundle*>& OpenBundles() {
  static auto& bundles = *new std::vector<AssetBundle*>;
  return bundles;
}

// The name table and the lookups by path both use this, so that they agree on case and prefix.
std::string ListedPath(std::string_view path) { return "assets/" + ToLower(path); }

// What the loaded assets of a bundle may hold together. A small file can declare a large picture, so the
// bound of what the assets unpack to is not enough: a dozen pictures of 8192 by 8192 pixels take 3 GiB.
constexpr size_t kMaxDecodedSize = size_t{1} << 30;

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(const Opener& open, std::string_view label) {
  try {
    // Errors from the opener and from reading the index in the constructor both end up in the
    // catch below; an exception that is not an Error passes through.
    return std::make_shared<AssetBundle>(open());
  } catch (const Error& error) {
    Log::Error(Concat("cannot open the bundle '", label, "': ", error.Message()));
    return nullptr;
  }
}

std::shared_ptr<AssetBundle> AssetBundle::OpenFile(const std::string& path, int64_t offset) {
  return Open([&] { return OpenBundleStream(path, offset); }, path);
}

// The index is read through mStream, not the moved-from argument, so mStream must stay declared
// before mEntries.
AssetBundle::AssetBundle(std::shared_ptr<BundleStream> stream)
    : mStream(std::move(stream)), mEntries(ReadBundleIndex(*mStream)) {
  const std::vector<std::string> paths = AssetPaths();
  // Up to three keys for each entry: "UI/Logo.png" is found under "assets/ui/logo.png", "logo.png"
  // and "logo".
  mByName.reserve(3 * paths.size());
  for (uint32_t index = 0; index < paths.size(); ++index) {
    mByName[paths[index]].push_back(index);
    mByName[std::string(AssetFileName(paths[index]))].push_back(index);
  }
  // Behind the file names, which win where one file's name is another's title.
  for (uint32_t index = 0; index < paths.size(); ++index)
    mByName[std::string(AssetTitle(paths[index]))].push_back(index);
  // Comes last, so that a constructor that throws leaves no dangling pointer in the list.
  OpenBundles().push_back(this);
}

AssetBundle::~AssetBundle() { std::erase(OpenBundles(), this); }

Handle<Object> AssetBundle::Load(std::string_view name, const ClassInfo& wanted) {
  // A candidate that is faulty or of another class does not end the search; the next one under the
  // same name gets its turn.
  for (uint32_t index : Candidates(name)) {
    if (Handle<Object> asset = LoadIfFitting(index, wanted)) return asset;
  }
  return nullptr;
}

std::vector<Handle<Object>> AssetBundle::LoadAll(const ClassInfo& wanted) {
  std::vector<Handle<Object>> assets;
  for (uint32_t index = 0; index < mEntries.size(); ++index) {
    if (Handle<Object> asset = LoadIfFitting(index, wanted)) assets.push_back(std::move(asset));
  }
  return assets;
}

std::vector<std::string> AssetBundle::AssetPaths() const {
  std::vector<std::string> paths;
  for (const BundleEntry& entry : mEntries) paths.push_back(ListedPath(entry.path));
  return paths;
}

void AssetBundle::Unload(bool destroyObjects) {
  std::erase(OpenBundles(), this);
  // With the entries and names gone too, a later Load or LoadAll finds nothing to try and so never
  // reaches the null stream.
  mStream.reset();
  mEntries.clear();
  mByName.clear();
  // The slots are taken out of the bundle before anything is destroyed. Where the flag is not set,
  // their destructors only let go of the objects.
  for (auto& [index, slot] : std::exchange(mSlots, {})) {
    if (destroyObjects) slot.DestroyObjects();
  }
  mDecodedSizes.clear();
  mDecodedSize = 0;
}

Handle<Object> AssetBundle::LoadFromAny(std::string_view name, const ClassInfo& wanted) {
  for (AssetBundle* bundle : OpenBundles()) {
    if (Handle<Object> asset = bundle->Load(name, wanted)) return asset;
  }
  return nullptr;
}

bool AssetBundle::DropUnusedAssets() {
  bool hasDropped = false;
  for (AssetBundle* bundle : OpenBundles()) {
    // Written with |= because || would skip the remaining slots after the first one that dropped
    // something.
    for (auto& [index, slot] : bundle->mSlots) hasDropped |= slot.DropIfUnused();
  }
  return hasDropped;
}

// The span looks into mByName and is valid only until Unload clears it.
std::span<const uint32_t> AssetBundle::EntriesUnder(const std::string& key) const {
  const auto found = mByName.find(key);
  return found == mByName.end() ? std::span<const uint32_t>() : found->second;
}

std::span<const uint32_t> AssetBundle::Candidates(std::string_view name) const {
  // "ui/logo.png" is no key by itself, so the second lookup tries "assets/ui/logo.png"; a name
  // that already has the prefix matches at the first.
  const auto entries = EntriesUnder(ToLower(name));
  return entries.empty() ? EntriesUnder(ListedPath(name)) : entries;
}

bool AssetBundle::MayGive(uint32_t index, const ClassInfo& wanted) const {
  // A member of a combined asset is judged by the kind of the whole that contains it, not by its
  // own extension.
  const AssetKind* kind = AssetKind::Of(mEntries[mEntries[index].whole].path);
  return kind && kind->MayGive(wanted);
}

Handle<Object> AssetBundle::LoadIfFitting(uint32_t index, const ClassInfo& wanted) {
  if (!MayGive(index, wanted)) return nullptr;
  try {
    const Handle<Object> asset = LoadEntry(index, wanted);
    // LoadEntry may give a whole asset of another class, which must not reach the caller.
    return asset && asset->GetClass().IsA(wanted) ? asset : nullptr;
  } catch (const Error& error) {
    Log::Error("cannot load an asset: " + error.Message());
    return nullptr;
  }
}

Handle<Object> AssetBundle::LoadEntry(uint32_t index, const ClassInfo& wanted) {
  const uint32_t wholeIndex = mEntries[index].whole;
  const BundleEntry& entry = mEntries[wholeIndex];
  // Runs only when the slot holds no living asset. The file read ahead is used once, and only for
  // its own path, so that a reference decoded on the way cannot take it.
  const auto read = [&] {
    const bool isReadAhead = mReadAhead && mReadAhead->path == entry.path;
    AssetFile file =
        isReadAhead ? *std::exchange(mReadAhead, std::nullopt) : ReadBundleAsset(*mStream, entry);
    // Before decoding, so that an asset past the bound is refused before it takes the memory.
    ReserveDecoded(wholeIndex, file);
    return file;
  };
  // Decoding may call Resolve and add slots to mSlots while this one is in use. A std::map keeps
  // references to its elements valid through that.
  const Handle<Object> whole = mSlots[wholeIndex].Whole(read, std::bind_front(&AssetBundle::Resolve, this));
  const bool isMember = index != wholeIndex;
  if (!isMember && whole->GetClass().IsA(wanted)) return whole;
  const Handle<Object> part =
      mSlots[index].Part(*AssetKind::Of(entry.path), *whole, mEntries[index].path, wanted);
  // A member without a fitting part gives an empty handle, never the whole asset around it.
  return part || isMember ? part : whole;
}

void AssetBundle::ReserveDecoded(uint32_t index, const AssetFile& file) {
  // The entry is read again only when its asset is gone.
  mDecodedSize -= std::exchange(mDecodedSizes[index], 0);
  const AssetKind* kind = AssetKind::Of(file.path);
  const size_t size = kind ? kind->DecodedSize(file) : 0;
  if (mDecodedSize + size > kMaxDecodedSize) {
    // Recounts from the assets still alive. With 700 MiB destroyed and 200 MiB alive, a file of
    // 300 MiB first seems to need 1200 MiB; after the recount it needs 500 and fits.
    std::erase_if(mDecodedSizes, [&](const auto& decoded) { return !mSlots[decoded.first].HoldsWhole(); });
    mDecodedSize = 0;
    for (const auto& [whole, held] : mDecodedSizes) mDecodedSize += held;
  }
  if (mDecodedSize + size > kMaxDecodedSize)
    throw FormatError(file.path + ": the loaded assets of its bundle would hold more than 1 GiB together");
  mDecodedSizes[index] = size;
  mDecodedSize += size;
}

// Searches this bundle, then the open ones from the oldest, then the built-in assets, so a bundle
// can replace a built-in one. Errors are not caught here but end the load that asked, and the
// result may be of another class than `wanted`.
Handle<Object> AssetBundle::Resolve(const std::string& path, const ClassInfo& wanted) {
  const std::string key = ListedPath(path);
  if (const auto own = EntriesUnder(key); !own.empty()) return LoadEntry(own[0], wanted);
  for (AssetBundle* bundle : OpenBundles()) {
    if (const auto found = bundle->EntriesUnder(key); !found.empty())
      return bundle->LoadEntry(found[0], wanted);
  }
  return path.starts_with(AssetSources::kBuiltinFolder) ? BuiltinAssets::Resolve(path, wanted) : nullptr;
}

}  // namespace Engine
