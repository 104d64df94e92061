#pragma once

#include <string>

#include "engine/base/Bytes.h"

namespace Engine {

// The standard alphabet, padded with "=", on one line.
std::string Base64Encode(ByteSpan bytes);
// Spaces, tabs and line breaks are skipped. A FormatError for any other stray character, and for missing
// or misplaced padding.
Bytes Base64Decode(std::string_view text);

// Two lower-case digits for each byte.
std::string HexEncode(ByteSpan bytes);
// Takes either case. A FormatError for an odd length or a character that is no digit.
Bytes HexDecode(std::string_view text);

}  // namespace Engine
