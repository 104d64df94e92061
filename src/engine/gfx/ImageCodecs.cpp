#include <csetjmp>
#include <cstdio>
#include <span>
#include <vector>

#include <jpeglib.h>
#include <png.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"
#include "engine/gfx/Image.h"

namespace Engine {
namespace {

// The number of `bytes` bytes at `at`, most significant first; 0 past the end.
uint32_t BigEndian(ByteSpan file, size_t at, size_t bytes) {
  uint32_t number = 0;
  for (size_t end = at + bytes; at < end; ++at) number = number << 8 | (at < file.size() ? file[at] : 0);
  return number;
}

Image NewDecoded(uint32_t width, uint32_t height, TextureFormat format) {
  if (std::min(width, height) < 1 || std::max(width, height) > Image::kMaxSide)
    throw FormatError(
        Concat("a picture of ", width, " x ", height, " has a side outside 1 to ", Image::kMaxSide));
  return Image(width, height, format);
}

// A library that reports a failure by a long jump, which must pass over no destructor: the calls into it go
// through Run, in a lambda that holds nothing with one, and the failure comes out as a FormatError.
class FailureJump {
 public:
  explicit FailureJump(std::string_view format) : mFormat(format) {}

  template <class Calls>
  void Run(const Calls& calls) {
    if (setjmp(mExit)) throw FormatError(Concat("damaged ", mFormat, ": ", std::string_view(text)));
    calls();
  }

  // For the fault told in `text`.
  [[noreturn]] void Stop() { std::longjmp(mExit, 1); }
  [[noreturn]] void Stop(std::string_view message) {
    std::snprintf(text, sizeof text, "%.*s", static_cast<int>(message.size()), message.data());
    Stop();
  }

  char text[JMSG_LENGTH_MAX] = "";

 private:
  std::string_view mFormat;
  std::jmp_buf mExit;
};

JSAMPROW RowFromTop(Image& image, size_t row) {
  return image.Data().data() + (image.Height() - 1 - row) * image.Width() * image.BytesPerPixel();
}

// Negative, because files have the top row first.
int PngStride(const Image& image) { return -image.Width() * image.BytesPerPixel(); }

// The header's bit depth and interlace method, which follow the signature, the chunk's length and type, and
// the width and height.
bool IsInterlacedOf16Bits(ByteSpan file) {
  return file.size() > 28 && AsText(file).substr(12, 4) == "IHDR" && file[24] == 16 && file[28] == 1;
}

// Row by row, set up as the simplified reader sets itself up for 8-bit sRGB output: alpha not premultiplied,
// a file without gamma taken as sRGB, 16 bits scaled to 8, transparency as alpha and grey as RGB.
Image DecodePngByRows(ByteSpan file) {
  struct Source : FailureJump {
    ByteSpan rest;
  } source{FailureJump("PNG"), file};
  png_structp png = nullptr;
  png_infop info = nullptr;
  const ScopeExit free([&] { png_destroy_read_struct(&png, &info, nullptr); });
  png_uint_32 width = 0, height = 0;
  bool hasAlpha = false;
  source.Run([&] {
    png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, &source,
        [](png_structp png, png_const_charp message) {
          static_cast<Source*>(png_get_error_ptr(png))->Stop(message);
        },
        [](png_structp, png_const_charp) {});
    info = png ? png_create_info_struct(png) : nullptr;
    if (!info) source.Stop("out of memory");
    png_set_read_fn(png, &source, [](png_structp png, png_bytep out, size_t size) {
      auto& source = *static_cast<Source*>(png_get_io_ptr(png));
      if (size > source.rest.size()) png_error(png, "it is cut off");
      std::copy_n(source.rest.data(), size, out);
      source.rest = source.rest.subspan(size);
    });
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    hasAlpha =
        (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
  });
  Image image = NewDecoded(width, height, hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24);
  std::vector<png_bytep> rows(height);
  for (size_t row = 0; row < rows.size(); ++row) rows[row] = RowFromTop(image, row);
  source.Run([&] {
    png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    png_set_scale_16(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != width * image.BytesPerPixel())
      source.Stop("its rows have an unknown form");
    png_read_image(png, rows.data());
  });
  return image;
}

Image DecodePng(ByteSpan file) {
  // The simplified reader of the libpng that Debian 12 ships gives wrong pixels for these.
  if (IsInterlacedOf16Bits(file)) return DecodePngByRows(file);
  png_image png{.version = PNG_IMAGE_VERSION};
  const ScopeExit free([&] { png_image_free(&png); });
  const auto check = [&](int succeeded) {
    if (!succeeded) throw FormatError(Concat("damaged PNG: ", std::string_view(png.message)));
  };
  check(png_image_begin_read_from_memory(&png, file.data(), file.size()));
  const bool hasAlpha = png.format & PNG_FORMAT_FLAG_ALPHA;
  png.format = hasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Image image = NewDecoded(png.width, png.height, hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24);
  check(png_image_finish_read(&png, nullptr, image.Data().data(), PngStride(image), nullptr));
  return image;
}

struct JpegErrors : jpeg_error_mgr, FailureJump {
  JpegErrors() : FailureJump("JPG") {
    jpeg_std_error(this);
    error_exit = [](j_common_ptr codec) {
      auto& self = *static_cast<JpegErrors*>(codec->err);
      self.format_message(codec, self.text);
      self.Stop();
    };
    // By itself the library would fill what is missing with grey and go on, scan after scan.
    emit_message = [](j_common_ptr codec, int level) {
      const int code = codec->err->msg_code;
      if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) codec->err->error_exit(codec);
    };
  }
};

// Each scan of a progressive file walks the whole picture again, and a scan can take a few bytes, so a small
// file could keep the decoder busy for minutes. Encoders write about ten.
constexpr int kMostScans = 100;

void CountScans(j_common_ptr codec) {
  if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number <= kMostScans) return;
  auto& errors = *static_cast<JpegErrors*>(codec->err);
  std::snprintf(errors.text, sizeof errors.text, "it has more than %d scans", kMostScans);
  errors.Stop();
}

// Cyan, magenta, yellow and black, 8 bits each, as light: what the ink of a colour and the black leave of it.
// Adobe's marker says that the samples are inverted, as its programs write them: 255 for no ink.
void InkToLight(std::span<const JSAMPLE> ink, JSAMPROW light, bool inverted) {
  for (size_t at = 0; at < ink.size(); at += 4, light += 3) {
    const auto left = [&](size_t channel) { return inverted ? ink[at + channel] : 255 - ink[at + channel]; };
    for (size_t channel = 0; channel < 3; ++channel) light[channel] = (left(channel) * left(3) + 127) / 255;
  }
}

Image DecodeJpg(ByteSpan file) {
  JpegErrors errors;
  jpeg_progress_mgr progress{.progress_monitor = CountScans};
  jpeg_decompress_struct jpeg{.err = &errors};
  const ScopeExit free([&] { jpeg_destroy_decompress(&jpeg); });
  errors.Run([&] {
    jpeg_create_decompress(&jpeg);
    jpeg.progress = &progress;
    jpeg_mem_src(&jpeg, file.data(), file.size());
    jpeg_read_header(&jpeg, true);
  });
  Image image = NewDecoded(jpeg.image_width, jpeg.image_height, TextureFormat::RGB24);
  // The library gives YCCK as CMYK, and neither as RGB.
  const bool ink = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
  jpeg.out_color_space = ink ? JCS_CMYK : JCS_RGB;
  std::vector<JSAMPLE> inkRow(ink ? jpeg.image_width * 4 : 0);
  errors.Run([&] {
    jpeg_start_decompress(&jpeg);
    while (jpeg.output_scanline < jpeg.output_height) {
      JSAMPROW row = RowFromTop(image, jpeg.output_scanline);
      if (!ink) {
        jpeg_read_scanlines(&jpeg, &row, 1);
        continue;
      }
      JSAMPROW inkSamples = inkRow.data();
      jpeg_read_scanlines(&jpeg, &inkSamples, 1);
      InkToLight(inkRow, row, jpeg.saw_Adobe_marker);
    }
  });
  return image;
}

// Sixteen bytes of header, then the blocks as the device takes them.
constexpr size_t kPkmHeader = 16;

Image DecodePkm(ByteSpan file) {
  if (file.size() < kPkmHeader || BigEndian(file, 6, 2) > 1)
    throw FormatError("a PKM file must hold ETC RGB");
  Image image = NewDecoded(BigEndian(file, 12, 2), BigEndian(file, 14, 2), TextureFormat::EtcRgb4);
  if (file.size() - kPkmHeader < image.Data().size()) throw FormatError("damaged PKM: it is cut off");
  std::copy_n(file.data() + kPkmHeader, image.Data().size(), image.Data().data());
  return image;
}

// The size of the frame that the first start-of-frame marker gives, which follows the segments before it.
std::pair<uint32_t, uint32_t> JpgSize(ByteSpan file) {
  for (size_t at = 2; at + 9 <= file.size() && file[at] == 0xFF; at += 2 + BigEndian(file, at + 2, 2)) {
    const uint8_t marker = file[at + 1];
    const bool isFrame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) return {BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2)};
  }
  return {0, 0};
}

}  // namespace

size_t Image::DecodedSize(ByteSpan file) {
  const std::string_view start = AsText(file);
  const auto sized = [](uint32_t width, uint32_t height, TextureFormat format) -> size_t {
    const bool isDecoded = std::min(width, height) >= 1 && std::max(width, height) <= uint32_t{kMaxSide};
    return isDecoded ? DataSize(width, height, format) : 0;
  };
  if (start.starts_with("\x89PNG")) {
    // The colour type, or transparency given apart from the pixels, asks for alpha.
    const bool hasAlpha = BigEndian(file, 25, 1) & PNG_COLOR_MASK_ALPHA ||
                          start.substr(0, start.find("IDAT")).find("tRNS") != start.npos;
    return sized(BigEndian(file, 16, 4), BigEndian(file, 20, 4),
                 hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24);
  }
  if (start.starts_with("\xFF\xD8")) {
    const auto [width, height] = JpgSize(file);
    return sized(width, height, TextureFormat::RGB24);
  }
  if (start.starts_with("PKM ") && file.size() >= kPkmHeader)
    return sized(BigEndian(file, 12, 2), BigEndian(file, 14, 2), TextureFormat::EtcRgb4);
  return 0;
}

Image Image::Decode(ByteSpan file) {
  const std::string_view start = AsText(file);
  if (start.starts_with("\x89PNG")) return DecodePng(file);
  if (start.starts_with("\xFF\xD8")) return DecodeJpg(file);
  if (start.starts_with("PKM ")) return DecodePkm(file);
  throw FormatError("not a PNG, JPG or PKM picture");
}

Bytes Image::EncodePng() const {
  CheckSize(mWidth, mHeight);
  const int channels = BytesPerPixel();
  png_image png{.version = PNG_IMAGE_VERSION, .width = png_uint_32(mWidth), .height = png_uint_32(mHeight)};
  png.format = channels == 4 ? PNG_FORMAT_RGBA : channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_GRAY;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  Bytes file(size);
  if (!png_image_write_to_memory(&png, file.data(), &size, 0, mData.data(), PngStride(*this), nullptr))
    throw IoError(Concat("cannot encode a PNG: ", std::string_view(png.message)));
  return {file.begin(), file.begin() + size};
}

Bytes Image::EncodeJpg(int quality) const {
  Image rgb = Converted(TextureFormat::RGB24);
  JpegErrors errors;
  jpeg_compress_struct jpeg{.err = &errors};
  unsigned char* file = nullptr;
  unsigned long size = 0;
  const ScopeExit free([&] {
    jpeg_destroy_compress(&jpeg);
    std::free(file);
  });
  errors.Run([&] {
    jpeg_create_compress(&jpeg);
    jpeg_mem_dest(&jpeg, &file, &size);
    jpeg.image_width = mWidth;
    jpeg.image_height = mHeight;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, true);
    jpeg_start_compress(&jpeg, true);
    while (jpeg.next_scanline < jpeg.image_height) {
      JSAMPROW row = RowFromTop(rgb, jpeg.next_scanline);
      jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
  });
  return {file, file + size};
}

}  // namespace Engine
