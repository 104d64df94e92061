#pragma once

#include <string>

namespace Testing {

// `text` compressed in one of the forms that a reply's Content-Encoding names: "gzip", "deflate" (a zlib
// stream), "raw deflate" (deflate without the zlib wrapper, which some servers send for "deflate"), "br" or
// "zstd".
std::string Compressed(std::string_view form, std::string_view text);

}  // namespace Testing
