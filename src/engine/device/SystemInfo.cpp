/*
 * Gathers facts about the machine from system files, `uname`, SDL and OpenGL ES. Small helpers
 * read one source each and fall back to "n/a", 0 or -1 when it has no answer. The included list of
 * facts becomes one getter per entry, whose expression can use those helpers. Questions about
 * formats are first mapped to a GraphicsFormat and then looked up in a row of five usages, worked
 * out from the GL version and extensions.
 */
#include "engine/device/SystemInfo.h"

#include <fstream>

#include <GLES3/gl32.h>
// It needs the header above.
#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <sys/utsname.h>

#include "engine/base/Digest.h"
#include "engine/base/Encoding.h"
#include "engine/base/Strings.h"
#include "engine/gfx/Graphics.h"
#include "engine/host/Input.h"
#include "engine/host/Platform.h"

namespace Engine {
namespace {

constexpr const char* kNotKnown = "n/a";

bool IsHandheld() { return CurrentPlatform() == Platform::Android || CurrentPlatform() == Platform::Ios; }

std::string FirstLine(const std::string& path) {
  std::string line;
  std::getline(std::ifstream(path), line);
  // A file that cannot be opened and one whose first line is empty look the same here. Callers
  // compare with `kNotKnown` to notice either.
  return line.empty() ? kNotKnown : line;
}

utsname Kernel() {
  // Zeroed, so the names are empty strings if `uname` fails.
  utsname names{};
  uname(&names);
  return names;
}

// A keyed digest, because the machine's id itself is meant to stay on it.
std::string UniqueIdentifier() {
  const std::string id = FirstLine("/etc/machine-id");
  // The key is part of the result: changing it would give each machine a new identifier. Without
  // an id, "n/a" is returned undigested, so it does not tell such machines apart.
  return id == kNotKnown ? id : HexEncode(HmacSha256(AsBytes(id), AsBytes("tolvo")));
}

std::string ProcessorEntry(std::string_view key) {
  std::ifstream file("/proc/cpuinfo");
  for (std::string line; std::getline(file, line);) {
    // Matches by prefix and stops at the first hit, so of the entries repeated for each processor
    // only the first counts. "model name : X" gives "X". Trim returns a view into `line`, which
    // must be copied before `line` goes away.
    if (line.starts_with(key)) return std::string(Trim(std::string_view(line).substr(line.find(':') + 1)));
  }
  return kNotKnown;
}

struct Battery {
  BatteryStatus status;
  float level;
};

Battery ReadBattery() {
  int percent = -1;
  const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
  // SDL gives -1 when it cannot tell the charge, and that is kept as -1; otherwise 50 becomes 0.5.
  const float level = percent < 0 ? -1 : static_cast<float>(percent) / 100;
  switch (state) {
    case SDL_POWERSTATE_CHARGING: return {BatteryStatus::Charging, level};
    case SDL_POWERSTATE_ON_BATTERY: return {BatteryStatus::Discharging, level};
    case SDL_POWERSTATE_CHARGED: return {BatteryStatus::Full, level};
    // Also covers a machine that has no battery.
    default: return {BatteryStatus::Unknown, level};
  }
}

bool HasSoundDevice() { return FirstLine("/proc/asound/pcm") != kNotKnown; }

// Of the first graphics card; the files hold decimal or hexadecimal numbers.
int64_t CardNumber(const std::string& file) {
  // Base 0 goes by the prefix: "0x1002" gives 4098 and "512" gives 512. The "n/a" of an absent
  // file gives 0.
  return std::strtoll(FirstLine("/sys/class/drm/card0/device/" + file).c_str(), nullptr, 0);
}

std::string GlText(GLenum name) {
  // GL answers only with a current context, so both readers start the graphics first and the facts
  // can be asked for in any order.
  Graphics::Start();
  const GLubyte* const text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : kNotKnown;
}

int64_t GlNumber(GLenum name) {
  Graphics::Start();
  // A name that GL does not know leaves the value untouched, hence the 0.
  GLint64 value = 0;
  glGetInteger64v(name, &value);
  return value;
}

// Versions are written without their dot.
bool Es(int version) { return GlNumber(GL_MAJOR_VERSION) * 10 + GlNumber(GL_MINOR_VERSION) >= version; }
// The space added to both sides makes the match end where the name ends:
// "GL_EXT_color_buffer_half" does not match "GL_EXT_color_buffer_half_float", and the last name in
// the list is still found.
bool Has(std::string_view extension) { return Contains(GlText(GL_EXTENSIONS) + ' ', Concat(extension, ' ')); }
// The version is tested first, because asking an older context for a newer limit is a GL error. A
// limit of 0 thus means that the feature is absent.
int64_t WideLimit(GLenum name, int sinceVersion) { return Es(sinceVersion) ? GlNumber(name) : 0; }
int32_t Limit(GLenum name, int sinceVersion = 30) {
  // Clamped while still 64 bits wide: 4294967296 becomes 2147483647 instead of wrapping to 0.
  return std::min<int64_t>(WideLimit(name, sinceVersion), INT32_MAX);
}

int32_t WorkGroupLimit(GLuint axis) {
  GLint size = 0;
  // Takes axis 0, 1 or 2. Compute shaders came with 3.1, so before that the size stays 0.
  if (Es(31)) glGetIntegeri_v(GL_MAX_COMPUTE_WORK_GROUP_SIZE, axis, &size);
  return size;
}

// The shader model, times ten.
int32_t ShaderLevel() { return Es(32) ? 50 : Es(31) ? 45 : 35; }

bool IsTiler() {
  const std::string name = GlText(GL_RENDERER);
  return Contains(name, "Adreno") || Contains(name, "Mali") || Contains(name, "PowerVR");
}

// In the order of FormatUsage.
std::array<bool, 5> UsagesOf(GraphicsFormat format) {
  using enum GraphicsFormat;
  // Core since 3.2, an extension before. Drawing to full floats is taken to include half floats,
  // on the next line.
  const bool drawsFloat = Es(32) || Has("GL_EXT_color_buffer_float");
  const bool drawsHalf = drawsFloat || Has("GL_EXT_color_buffer_half_float");
  const bool astc = Has("GL_KHR_texture_compression_astc_ldr");
  switch (format) {
    case R8:
    case Rgb565:
    case Rgb8:
    case Srgba8: return {true, true, true, true, false};
    case Rgba8: return {true, true, true, true, Es(31)};
    case Rg16Float: return {true, true, drawsHalf, drawsHalf, false};
    case Rgba16Float: return {true, true, drawsHalf, drawsHalf, Es(31)};
    case Rgba32Float:
      // Filtering and blending 32-bit floats need extensions of their own, whatever the version.
      return {true, Has("GL_OES_texture_float_linear"), drawsFloat, Has("GL_EXT_float_blend"), Es(31)};
    case Depth24: return {true, false, true, false, false};
    case Etc2Rgb: return {true, true, false, false, false};
    case Astc4x4: return {astc, astc, false, false, false};
  }
  // The switch names every enumerator, so only a number cast from outside the enum gets here.
  throw ArgumentError("format", "there is no such graphics format");
}

GraphicsFormat FormatOf(RenderTextureFormat format) {
  using enum GraphicsFormat;
  // Indexed by the value of the RenderTextureFormat, so the order must follow that enum: RGHalf is
  // 3 and finds Rg16Float.
  static constexpr std::array kFormats{R8, Rgb565, Rgba8, Rg16Float, Rgba16Float, Rgba32Float, Depth24};
  return At(kFormats, static_cast<int>(format));
}

GraphicsFormat FormatOf(TextureFormat format) {
  using enum GraphicsFormat;
  // Indexed in the same way, by the value of the TextureFormat.
  static constexpr std::array kFormats{R8, Rgb8, Rgba8, Etc2Rgb};
  return At(kFormats, static_cast<int>(format));
}

}  // namespace

// The header expands the same list into declarations, so a fact added there gets both its
// declaration and its definition.
#define FACT(Type, name, value) \
  Type SystemInfo::name() { return value; }
#define NEXT_SECTION
#include "engine/device/SystemFacts.inc"

bool SystemInfo::IsFormatSupported(GraphicsFormat format, FormatUsage usage) {
  const std::array usages = UsagesOf(format);
  return At(usages, static_cast<int>(usage));
}

bool SystemInfo::SupportsTextureFormat(TextureFormat format) {
  return IsFormatSupported(FormatOf(format), FormatUsage::Sample);
}

bool SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat format) {
  return IsFormatSupported(FormatOf(format), FormatUsage::Render);
}

bool SystemInfo::SupportsBlendingOnRenderTextureFormat(RenderTextureFormat format) {
  return IsFormatSupported(FormatOf(format), FormatUsage::Blend);
}

bool SystemInfo::SupportsRandomWriteOnRenderTextureFormat(RenderTextureFormat format) {
  return IsFormatSupported(FormatOf(format), FormatUsage::RandomWrite);
}

// OpenGL ES 3.0 has all of them, in every dimension.
bool SystemInfo::SupportsVertexAttributeFormat(VertexAttributeFormat format, int dimension) {
  // Relies on Float32 being the first enumerator and SInt32 the last; a format added outside that
  // range would be refused.
  if (format < VertexAttributeFormat::Float32 || format > VertexAttributeFormat::SInt32)
    throw ArgumentError("format", "there is no such vertex attribute format");
  if (dimension < 1 || dimension > 4)
    throw ArgumentError("dimension", Concat("the dimension must be from 1 to 4, got ", dimension));
  // Comes after the checks, so a bad argument throws without starting the graphics.
  return Es(30);
}

// These lists repeat the enumerators from the header in the same order, so a new one must be added
// in both places.
ENGINE_ENUM(DeviceType, "", Handheld, Desktop);
ENGINE_ENUM(OperatingSystemFamily, "", Other, Linux);
ENGINE_ENUM(BatteryStatus, "", Unknown, Charging, Discharging, Full);
ENGINE_ENUM(GraphicsDeviceType, "", OpenGLES3);
ENGINE_ENUM(HdrDisplaySupport, "", None);
ENGINE_ENUM(NpotSupport, "", Restricted, Full);
ENGINE_ENUM(RenderingThreadingMode, "", Direct);
ENGINE_ENUM(FoveatedRendering, "", None, Image);
ENGINE_ENUM(CopyTextureSupport, "", None, Full);
ENGINE_ENUM(RenderTextureFormat, "", R8, RGB565, RGBA32, RGHalf, RGBAHalf, RGBAFloat, Depth);
ENGINE_ENUM(GraphicsFormat, "", R8, Rgb565, Rgb8, Rgba8, Srgba8, Rg16Float, Rgba16Float, Rgba32Float, Depth24,
            Etc2Rgb, Astc4x4);
ENGINE_ENUM(FormatUsage, "", Sample, Linear, Render, Blend, RandomWrite);
ENGINE_ENUM(VertexAttributeFormat, "", Float32, Float16, UNorm8, SNorm8, UNorm16, SNorm16, UInt32, SInt32);

}  // namespace Engine
