/*
 * Writes a zip archive through libzip from a map of entry names to files. Adding an entry only
 * registers its file; the contents are read when the archive is closed, so the files must stay in
 * place until WriteZip returns.
 */
#include "pack/ZipWriter.h"

#include <zip.h>

#include "engine/base/Error.h"

namespace Pack {
namespace {

// In local time, which is what a zip file records.
time_t FixedDate() {
  // tm_year counts from 1900 and the month is left at 0, so this is midnight on 1 January 2000.
  // The -1 lets mktime work out daylight saving time.
  std::tm date{.tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&date);
}

bool AddEntry(zip_t* archive, const std::string& name, const std::string& file) {
  zip_source_t* source = zip_source_file(archive, file.c_str(), 0, 0);
  const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  // A successful zip_file_add takes over the source; after a failure it still belongs to the
  // caller.
  if (index < 0) zip_source_free(source);
  return index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
         zip_file_set_mtime(archive, index, FixedDate(), 0) == 0;
}

}  // namespace

void WriteZip(const std::string& path, const std::map<std::string, std::string>& entries) {
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  if (!archive) throw Engine::IoError("cannot create '" + path + "'");
  const auto add = [&](const auto& entry) { return AddEntry(archive, entry.first, entry.second); };
  if (std::ranges::all_of(entries, add) && zip_close(archive) == 0) return;
  // A failed zip_close leaves the archive open, so its error can still be read. The text must be
  // copied before zip_discard frees the archive.
  const std::string reason = zip_strerror(archive);
  zip_discard(archive);
  throw Engine::IoError("cannot write '" + path + "': " + reason);
}

}  // namespace Pack
