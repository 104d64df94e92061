#pragma once

#include "engine/gfx/CommandBuffer.h"

namespace Engine {

// Drawing that happens inside the call. The GL context is made when something first needs it.
class Graphics {
 public:
  // Totals since the process began, but for the last, which is what is held now.
  struct Statistics {
    int64_t draws = 0;
    int64_t uploadedBytes = 0;
    int64_t texturesMade = 0;
    int64_t programsCompiled = 0;
    int64_t textureBytes = 0;
    // Textures, buffers, framebuffers and programs that are alive, besides the few that the context keeps.
    int64_t liveObjects = 0;
  };

  // Makes the context, for those who query GL themselves. They must leave its state as they found it.
  static void Start();
  static bool IsStarted();
  static const Statistics& GetStatistics();

  // When false, frames draw nothing by themselves; drawing on demand still works. True again after shutdown.
  static void SetDrawsFrames(bool draws);
  static bool DrawsFrames();

  // What the window shows at the end of the frame. Hooks of the Overlays phase draw on top of it.
  static Handle<RenderTexture> ScreenTarget();
  // The screen as RGB24: this frame's from the end-of-frame tasks on, and the last frame's before.
  static Image CaptureScreen();

  // Empty for the screen. While a camera draws, its colour target is active.
  static Handle<RenderTexture> ActiveTarget();
  static void SetActiveTarget(const Handle<RenderTexture>& target);
  static void Clear(bool depth, bool color, Color background = kClear);
  static Image ReadPixels(PixelArea area, TextureFormat format = TextureFormat::RGBA32);

  // All three leave the active target and the matrices as they were; see CommandBuffer.
  static void Execute(const CommandBuffer& buffer);
  static void Blit(const Handle<Texture>& source, const Handle<RenderTexture>& destination,
                   const Handle<Material>& material = nullptr, int pass = CommandBuffer::kAllPasses);
  static void BlitFourTaps(const Handle<Texture>& source, const Handle<RenderTexture>& destination,
                           const Handle<Material>& material, const std::array<Vector2, 4>& offsets);

  static void Describe(Class<Graphics>& c);
};

}  // namespace Engine
