#pragma once

#include "engine/gfx/PropertyBlock.h"

namespace Engine {

class Program;

// Where a material is drawn: opaque up to 2500, transparent above.
namespace RenderQueue {
inline constexpr int kGeometry = 2000;
inline constexpr int kLastOpaque = 2500;
inline constexpr int kTransparent = 3000;
inline constexpr int kLast = 5000;
}  // namespace RenderQueue

// Passes of GLSL ES 3.00 with their state, compiled when first needed. docs/rendering.md tells the format:
//
//   @shader Game/Glow
//   @queue 3000
//   @property _Color 1 1 1 1
//   @texture _MainTex white
//   @pass
//   @blend alpha
//   @cull off
//   @zwrite off
//   @fragment
//   uniform vec4 _Color;
//   uniform sampler2D _MainTex;
//   void main() { fragColor = texture(_MainTex, vUV) * vColor * _Color; }
//
// A pass without a @vertex section gets one that fills vUV, vColor and vWorld, and also serves blits.
class Shader final : public Asset {
 public:
  // The tag of the passes that cameras draw, and of a pass that names none.
  static constexpr std::string_view kForwardTag = "UniversalForward";

  enum class Blend { Off, Alpha, Premultiplied, Add, Multiply, Max };
  enum class Cull { Back, Front, Off };
  enum class DepthTest { LessEqual, Less, Equal, GreaterEqual, Greater, Always };

  struct Pass {
    std::string tag{kForwardTag};
    Blend blend = Blend::Off;
    Cull cull = Cull::Back;
    DepthTest depthTest = DepthTest::LessEqual;
    bool writesDepth = true;
    std::string vertex;
    std::string fragment;
  };

  struct Source {
    // A fault is a FormatError that names the file and the line.
    static Source Parse(std::string_view text, std::string_view fileName);

    std::string name;
    int queue = RenderQueue::kGeometry;
    // Each is a #define in the variants where it is switched on.
    std::vector<std::string> keywords;
    // See IsIdle.
    std::vector<std::string> idleWithout;
    std::vector<std::pair<PropertyId, Vector4>> properties;
    // With the colour that stands in for a missing texture.
    std::vector<std::pair<PropertyId, Color32>> textures;
    std::string common;
    std::vector<Pass> passes;
  };

  explicit Shader(Source source);
  ~Shader() override;

  // Its name is that of its @shader line.
  static Handle<Shader> Parse(std::string_view text, std::string_view fileName);
  // The newest living shader of that name, else a built-in one, else empty. The engine's own are
  // "Engine/Copy", "Engine/Sprite" and "Engine/Unlit".
  static Handle<Shader> Find(std::string_view name);

  // Both are reset at shutdown.
  static PropertyBlock& Globals();
  static void SetKeyword(std::string_view keyword, bool on);
  static bool IsKeywordOn(std::string_view keyword);

  // Whether all its passes compile. One that does not logs its name and line, once, and draws nothing.
  bool IsSupported();
  int Queue() const { return mSource.queue; }
  const std::vector<Pass>& Passes() const { return mSource.passes; }
  // The first pass with that tag, or -1.
  int FindPass(std::string_view tag) const;
  // Of the properties and textures that it declares.
  const PropertyBlock& Defaults() const { return mDefaults; }
  // True when it has an @idle_without line, and none of the keywords or properties there is on or non-zero.
  // It would then copy its source, so a camera skips it.
  bool IsIdle(const PropertyBlock& values) const;

  // For the device: the variant for the keywords that are on. Null when it does not compile.
  Program* GetProgram(int pass, bool instanced);

  static void Describe(Class<Shader, Asset>& c);

 private:
  struct Variant;

  void OnDestroy() override;

  Source mSource;
  PropertyBlock mDefaults;
  std::vector<Variant> mVariants;
};

}  // namespace Engine
