/*
 * Gathers source files from the embedded table and from folders into one map by path, and reads
 * them from there. A later file replaces an earlier one of the same path, so a folder added
 * afterwards overrides what is embedded. Read gives the bytes and follows links; Prepare adds the
 * settings and runs the kind's own preparation, which may read further sources through the same
 * map.
 */
#include "engine/assets/AssetSources.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/ToText.h"

// Written by cmake/EmbedAssets.cmake. The last entry has no path.
struct TolvoEmbeddedFile {
  const char* path;
  // The bytes run from begin up to, but not including, end.
  const uint8_t* begin;
  const uint8_t* end;
};
extern "C" const TolvoEmbeddedFile tolvoEmbeddedFiles[];

namespace Engine {
namespace {

constexpr std::string_view kLinkExtension = ".link";
constexpr std::string_view kSettingsExtension = ".settings";

// Each line is one place, relative to `folder` unless it is absolute, and the first that is a file
// wins. An embedded link has no folder, so its relative places start at the working directory.
Bytes FollowLink(const std::string& path, std::string_view places, const std::filesystem::path& folder) {
  for (const std::string& line : Split(places, '\n')) {
    const std::string place = folder / Trim(line);
    if (IsFile(place)) return ReadFile(place);
  }
  throw IoError(Concat(path, kLinkExtension, ": none of these files exists: ", Trim(places)));
}

}  // namespace

AssetSources::AssetSources() {
  for (const TolvoEmbeddedFile* file = tolvoEmbeddedFiles; file->path; ++file)
    Add(file->path, {.embedded = {file->begin, file->end}});
}

void AssetSources::AddFolder(const std::string& folder) {
  // The list is sorted, so where both "a.png" and "a.png.link" exist, the link is added later and
  // wins.
  for (const std::string& path : ListFilesBelow(folder)) Add(path, {.diskPath = folder + '/' + path});
}

void AssetSources::Add(std::string path, Source source) {
  source.isLink = path.ends_with(kLinkExtension);
  // "UI/Logo.png.link" is entered as "UI/Logo.png", so whoever asks for the picture need not know
  // that it is a link.
  if (source.isLink) path.resize(path.size() - kLinkExtension.size());
  mFiles.insert_or_assign(std::move(path), std::move(source));
}

std::vector<std::string> AssetSources::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, source] : mFiles) {
    // Settings are no assets of their own; Prepare reads them along with the file they belong to.
    if (!path.ends_with(kSettingsExtension)) paths.push_back(path);
  }
  return paths;
}

bool AssetSources::IsBuiltin(const std::string& path) const {
  // An empty diskPath marks an embedded file, so one that a folder has replaced no longer counts
  // as built in. Has comes first because `at` throws for an unknown path.
  return path.starts_with(kBuiltinFolder) && Has(path) && mFiles.at(path).diskPath.empty();
}

Bytes AssetSources::Read(const std::string& path) const {
  const auto found = mFiles.find(path);
  if (found == mFiles.end()) throw IoError("there is no source file '" + path + "'");
  const auto& [diskPath, embedded, isLink] = found->second;
  Bytes bytes = diskPath.empty() ? Bytes(embedded.begin(), embedded.end()) : ReadFile(diskPath);
  if (isLink) return FollowLink(path, AsText(bytes), std::filesystem::path(diskPath).parent_path());
  return bytes;
}

AssetFile AssetSources::Prepare(const std::string& path) const {
  AssetFile file{path, Read(path)};
  // Without such a file the settings stay "".
  if (const std::string settings = Concat(path, kSettingsExtension); Has(settings))
    file.settings = AsText(Read(settings));
  const AssetKind* kind = AssetKind::Of(path);
  if (!kind) throw FormatError(path + ": no kind of asset has this extension");
  try {
    if (kind->prepare) kind->prepare(file, [this](const std::string& other) { return Read(other); });
  } catch (const Error& error) {
    throw FormatError(Concat(path, ": ", error.Message()));
  }
  return file;
}

// Gives paths relative to `folder`, or an empty list when it is no folder.
std::vector<std::string> ListFilesBelow(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  if (!IsFolder(folder)) return paths;
  try {
    fs::recursive_directory_iterator entry(folder, fs::directory_options::follow_directory_symlink);
    for (; entry != end(entry); ++entry) {
      if (entry->path().filename().string().starts_with('.')) {
        // Keeps the walk out of a folder whose name starts with a dot; a file with such a name is
        // merely left out.
        entry.disable_recursion_pending();
      } else if (!entry->is_directory()) {
        paths.push_back(entry->path().lexically_relative(folder));
      }
    }
  } catch (const fs::filesystem_error& error) {
    ThrowIoError("list", folder, error.code());
  }
  // The order in which a directory is walked is unspecified; sorting makes the result the same on
  // every machine.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace Engine
