#pragma once

#include "engine/assets/AssetKind.h"

namespace Engine {

// Keeps what has been decoded of one file, so that asking again gives the same objects.
class AssetSlot {
 public:
  AssetSlot() = default;
  AssetSlot(const AssetSlot&) = delete;
  ~AssetSlot() { LetGo(); }

  // The file's own asset. `read` is called when that was never decoded, or has been destroyed since. A fault
  // is a FormatError that names the file.
  Handle<Object> Whole(const std::function<AssetFile()>& read, const AssetResolver& resolver);
  // The sub-asset of `whole` that stands for the file at `path`, or an empty handle.
  Handle<Object> Part(const AssetKind& kind, Object& whole, std::string_view path, const ClassInfo& wanted);

  // Whether the file's own asset is loaded and alive.
  bool HoldsWhole() const { return static_cast<bool>(mWhole); }

  void DestroyObjects();
  // Lets go of the objects if nothing else refers to them, and says whether it did.
  bool DropIfUnused();

 private:
  // A template is also in use while something refers to a component of its root.
  bool IsWholeUsed() const;
  void LetGo();

  Handle<Object> mWhole;
  // How many handles to a template's root lie in the template itself.
  uint32_t mOwnHandles = 0;
  std::vector<Handle<Object>> mParts;
  bool mIsDecoding = false;
};

}  // namespace Engine
