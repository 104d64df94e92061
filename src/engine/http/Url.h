#pragma once

#include <string>
#include <utility>

#include "engine/base/Bytes.h"

namespace Engine {

// Headers or form fields, in the order in which they are sent.
using NamedTexts = std::vector<std::pair<std::string, std::string>>;

// Escapes only what no address may hold: the scheme, the separators and each existing %XX stay.
std::string EscapeUrl(std::string_view url);
// The body of an "application/x-www-form-urlencoded" request.
std::string EncodeForm(const NamedTexts& fields);

// Whether it names a file of this device: "file://PATH", or "jar:file://ZIP!/ENTRY" inside a package.
bool IsLocalAddress(std::string_view address);
// That file's bytes, or an IoError; for any thread. %XX is decoded in a "file:" address only, since a "jar:"
// one is made of paths as they stand.
Bytes ReadLocalAddress(std::string_view address);

}  // namespace Engine
