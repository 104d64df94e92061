/*
 * Turns text into the escaped forms that addresses and form bodies need, and reads files that an
 * address names on this device. Escaping goes byte by byte, and the two escapers differ only in
 * which bytes they let through. Local reads go straight to a file or through one cached package,
 * which threads share under a lock.
 */
#include "engine/http/Url.h"

#include <fmt/format.h>

#include "engine/base/Encoding.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/ZipArchive.h"

namespace Engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kPackageScheme = "jar:file://";

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         Contains("-._~", {&c, 1});
}

bool BeginsWithEscape(std::string_view text) {
  return text.size() >= 3 && text[0] == '%' &&
         text.substr(1, 2).find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

// The cast keeps bytes above 7F from counting as negative: "é" in UTF-8 becomes "%C3%A9".
void Append(std::string& text, char c, bool asItIs) {
  if (asItIs) {
    text += c;
  } else {
    text += fmt::format("%{:02X}", static_cast<uint8_t>(c));
  }
}

std::string EscapeComponent(std::string_view text) {
  std::string escaped;
  for (const char c : text) Append(escaped, c, IsUnreserved(c));
  return escaped;
}

// One pass, so "%2541" gives "%41" and no further. A '%' without two hex digits stays as it is.
std::string Unescape(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const bool escape = BeginsWithEscape(text);
    plain += escape ? static_cast<char>(HexDecode(text.substr(1, 2))[0]) : text[0];
    text.remove_prefix(escape ? 3 : 1);
  }
  return plain;
}

// The package stays open between reads, because opening it reads its whole list of entries.
Bytes ReadPackaged(const std::string& package, std::string_view entry) {
  static std::mutex mutex;
  static std::optional<ZipArchive> archive;
  static std::tuple<std::string, std::filesystem::file_time_type, uintmax_t> openVersion;

  // A failed look at the file is no error here; it only yields a version that opening the package
  // then has to settle.
  std::error_code leftToOpening;
  const std::tuple version(package, std::filesystem::last_write_time(CheckedPath(package), leftToOpening),
                           std::filesystem::file_size(package, leftToOpening));
  // Held through the read as well, since another thread could otherwise replace the archive in
  // use.
  const std::lock_guard lock(mutex);
  // Only one package is kept, so another path, time or size reopens it. If opening throws, the
  // archive is left empty and the next call tries again.
  if (!archive || version != openVersion) archive.emplace(package);
  openVersion = version;
  return archive->Read(entry);
}

}  // namespace

std::string EscapeUrl(std::string_view url) {
  std::string escaped;
  for (; !url.empty(); url.remove_prefix(1)) {
    // A '%' passes only at the start of a valid escape, whose digits then pass as unreserved: "a
    // b%20%zz" becomes "a%20b%20%25zz".
    const bool separator = Contains(":/?#[]@!$&'()*+,;=", url.substr(0, 1));
    Append(escaped, url[0], IsUnreserved(url[0]) || separator || BeginsWithEscape(url));
  }
  return escaped;
}

// Separators inside names and values are escaped, so "a b" with "1&2" gives "a%20b=1%262".
std::string EncodeForm(const NamedTexts& fields) {
  std::vector<std::string> items;
  for (const auto& [name, value] : fields)
    items.push_back(EscapeComponent(name) + '=' + EscapeComponent(value));
  return Join(items, "&");
}

bool IsLocalAddress(std::string_view address) {
  return address.starts_with("file:") || address.starts_with("jar:");
}

Bytes ReadLocalAddress(std::string_view address) {
  if (address.starts_with(kFileScheme)) {
    // A device or a pipe might never end.
    const std::string path = Unescape(address.substr(kFileScheme.size()));
    if (!IsFile(path)) throw IoError(fmt::format("there is no file '{}'", path));
    return ReadFile(path);
  }
  const size_t split = address.find("!/");
  if (!address.starts_with(kPackageScheme) || split == address.npos) {
    throw IoError(fmt::format("'{}' is neither file://PATH nor jar:file://ZIP!/ENTRY", address));
  }
  return ReadPackaged(std::string(address.substr(0, split).substr(kPackageScheme.size())),
                      address.substr(split + 2));
}

}  // namespace Engine
