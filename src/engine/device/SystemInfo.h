#pragma once

#include "engine/gfx/Image.h"
#include "engine/host/Screen.h"

namespace Engine {

enum class DeviceType { Handheld, Desktop };
enum class OperatingSystemFamily { Other, Linux };
enum class BatteryStatus { Unknown, Charging, Discharging, Full };
enum class GraphicsDeviceType { OpenGLES3 };
enum class HdrDisplaySupport { None };
enum class NpotSupport { Restricted, Full };
enum class RenderingThreadingMode { Direct };
enum class FoveatedRendering { None, Image };
enum class CopyTextureSupport { None, Full };

// What the device could do with a format, whether or not the renderer makes use of it.
enum class RenderTextureFormat { R8, RGB565, RGBA32, RGHalf, RGBAHalf, RGBAFloat, Depth };
enum class GraphicsFormat {
  R8,
  Rgb565,
  Rgb8,
  Rgba8,
  Srgba8,
  Rg16Float,
  Rgba16Float,
  Rgba32Float,
  Depth24,
  Etc2Rgb,
  Astc4x4
};
enum class FormatUsage { Sample, Linear, Render, Blend, RandomWrite };
enum class VertexAttributeFormat { Float32, Float16, UNorm8, SNorm8, UNorm16, SNorm16, UInt32, SInt32 };

// Facts about the machine, each read when it is asked for. Those about graphics make the GL context.
class SystemInfo {
 public:
#define FACT(Type, name, value) static Type name();
#define NEXT_SECTION
#include "engine/device/SystemFacts.inc"

  // A number that names no format or usage, and a dimension outside 1 to 4, are errors.
  static bool IsFormatSupported(GraphicsFormat format, FormatUsage usage);
  static bool SupportsTextureFormat(TextureFormat format);
  static bool SupportsRenderTextureFormat(RenderTextureFormat format);
  static bool SupportsBlendingOnRenderTextureFormat(RenderTextureFormat format);
  static bool SupportsRandomWriteOnRenderTextureFormat(RenderTextureFormat format);
  static bool SupportsVertexAttributeFormat(VertexAttributeFormat format, int dimension);
};

template <>
struct TextForm<Resolution> {
  static std::string Of(const Resolution& r) {
    return Concat(r.width, " x ", r.height, " @ ", r.refreshRate, "Hz");
  }
};

}  // namespace Engine
