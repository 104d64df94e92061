#pragma once

#include <typeinfo>

#include "engine/base/Bytes.h"
#include "engine/base/Enum.h"
#include "engine/scene/Template.h"

// Registers a kind of asset. It stands in the .cpp file of the asset's class:
//   ENGINE_ASSET_KIND({.extensions = {".wav", ".ogg"}, .types = {&typeid(AudioClip)}, .decode = DecodeClip});
#define ENGINE_ASSET_KIND(...) \
  static const bool ENGINE_UNIQUE_NAME(gAssetKind) = ::Engine::AssetKind::Register(__VA_ARGS__)

namespace Engine {

// "a/b/Hero.png" has the file name "Hero.png", the title "Hero" and the extension ".png".
std::string_view AssetFileName(std::string_view path);
std::string_view AssetTitle(std::string_view path);
std::string_view AssetExtension(std::string_view path);

// An asset as bytes.
struct AssetFile {
  // Below the assets folder, such as "UI/Logo.png".
  std::string path;
  Bytes bytes;
  // The JSON text of the file "<path>.settings" beside it, whose members the kind defines; or "".
  std::string settings;
};

// Reads another source file, by its path below the assets folder. An IoError when there is none.
using SourceReader = std::function<Bytes(const std::string& path)>;

// How the files with certain extensions become objects. Every step reports bad input by throwing an Error;
// its caller adds the file's name. All but the first three members may be left out.
struct AssetKind {
  // Lower-case, with the dot.
  std::vector<std::string_view> extensions;
  // The classes, or base classes, of what `decode` and `part` give.
  std::vector<const std::type_info*> types;
  // Gives an Asset or the root of a template, and may move the bytes out. An asset that it leaves without a
  // name gets the file's title.
  Handle<Object> (*decode)(AssetFile& file, const AssetResolver& resolver);

  // The packer checks that the file is JSON, and follows every {"asset": path} in it. It always does both for
  // the settings.
  bool isJson = false;
  // Before packing: checks the source, and may rewrite it into what `decode` takes.
  void (*prepare)(AssetFile& file, const SourceReader& readSource) = nullptr;
  // For the kind of `kAtlasExtension`: the bytes of one asset made of the pictures of a folder.
  Bytes (*combine)(const std::vector<AssetFile>& members) = nullptr;
  // A sub-asset, or an empty handle. It is asked for when the decoded asset is not a `wanted` (the sprite of
  // a texture), and for every member of a combined asset. `title` is that of the file that was asked for.
  // Whoever asks keeps the answer, so it may be a new object.
  Handle<Object> (*part)(Object& whole, std::string_view title, const ClassInfo& wanted) = nullptr;
  // For a kind whose objects hold far more than their file, such as pictures: what decoding will hold, told
  // from the file without decoding it.
  size_t (*decodedSize)(const AssetFile& file) = nullptr;

  // Whether a `wanted` could come of it.
  bool MayGive(const ClassInfo& wanted) const;
  // About what the decoded file holds: by `decodedSize`, or else the file's own bytes.
  size_t DecodedSize(const AssetFile& file) const;

  // By the path's extension, in any case. Null when there is none.
  static const AssetKind* Of(std::string_view path);
  static bool Register(AssetKind kind);
};

// No source file has it: the packer gives it to the asset that it makes of an atlas folder.
inline constexpr std::string_view kAtlasExtension = ".atlas";

}  // namespace Engine
