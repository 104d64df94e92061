/*
 * Packs a text in a single call to zlib, Brotli or Zstandard, chosen by the name of the form. Each
 * path first sizes its buffer for the library's worst case, then cuts it to the bytes written. A
 * library failure or an unknown form throws.
 */
#include "support/Compressed.h"

#include <stdexcept>

#include <brotli/encode.h>
#include <zlib.h>
#include <zstd.h>

namespace Testing {
namespace {

std::string Deflated(std::string_view text, int windowBits) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2");
  }
  std::string packed(deflateBound(&stream, text.size()), '\0');
  // zlib's input pointer is not const by default, but deflate only reads through it.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = text.size();
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = packed.size();
  const int status = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  // The stream is freed before the status is checked, so that the throw does not leak it.
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error("deflate");
  return packed;
}

}  // namespace

std::string Compressed(std::string_view form, std::string_view text) {
  // zlib picks the wrapper by window bits: 15 + 16 = 31 writes a gzip header, 15 a zlib one, and
  // -15 none.
  if (form == "gzip") return Deflated(text, MAX_WBITS + 16);
  if (form == "deflate") return Deflated(text, MAX_WBITS);
  if (form == "raw deflate") return Deflated(text, -MAX_WBITS);
  std::string packed;
  if (form == "br") {
    // Goes in as the room available and comes back as the length written.
    size_t size = BrotliEncoderMaxCompressedSize(text.size());
    packed.resize(size);
    if (!BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, text.size(),
                               reinterpret_cast<const uint8_t*>(text.data()), &size,
                               reinterpret_cast<uint8_t*>(packed.data()))) {
      throw std::runtime_error("BrotliEncoderCompress");
    }
    packed.resize(size);
  } else if (form == "zstd") {
    packed.resize(ZSTD_compressBound(text.size()));
    const size_t size = ZSTD_compress(packed.data(), packed.size(), text.data(), text.size(), 19);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    packed.resize(size);
  } else {
    throw std::invalid_argument(std::string(form));
  }
  return packed;
}

}  // namespace Testing
