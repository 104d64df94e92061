#pragma once

#include <memory>
#include <vector>

#include "engine/base/Bytes.h"

namespace Engine {

// Undoes the compressions that a reply's "Content-Encoding" lists, as the body comes in, and tells whether
// each compressed stream came whole. Damaged data is a `FormatError`.
class BodyDecoder {
 public:
  // What it decodes, as an "Accept-Encoding" value.
  static constexpr std::string_view kKnownEncodings = "deflate, gzip, br, zstd";

  // True when the header's value names no compression: empty, or only "identity".
  static bool IsIdentity(std::string_view encodings);

  // From the header's value, such as "gzip" or "deflate, br". Throws for an encoding that it does not know.
  explicit BodyDecoder(std::string_view encodings);
  ~BodyDecoder();

  // Appends to `body` what the next piece of the body decodes to.
  void Decode(ByteSpan piece, Bytes& body);
  // Throws unless every compressed stream has reached its end, which a body that stopped early has not.
  void CheckWhole() const;

  // One compressed stream, of a kind that only the source knows.
  class Stream;

 private:
  // In the order that undoes the compression: the encoding listed last comes first.
  std::vector<std::unique_ptr<Stream>> mStreams;
};

}  // namespace Engine
