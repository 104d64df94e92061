/*
 * Draws each frame into one screen-sized texture and shows it in the window. In the Drawing phase
 * the cameras render first and the overlay goes on top; in the Present phase the texture is
 * presented, dimmed if the brightness is below 1. Drawing on demand works on the state in
 * Device::Current(), and Execute saves that state and puts it back, which both blits rely on. The
 * texture is made when first asked for and kept in gScreen.
 */
#include "engine/gfx/Graphics.h"

#include "engine/assets/BuiltinAssets.h"
#include "engine/base/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Device.h"
#include "engine/gfx/DrawSource.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/scene/Frame.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

bool gDrawsFrames = true;
Handle<RenderTexture> gScreen;

// A camera that clears the whole screen to a colour, which makes a clear beforehand needless. One
// with half the viewport, as Rect{0, 0, 0.5, 1}, does not count.
bool CoversScreen(const Camera& camera) {
  return !camera.targetTexture && camera.renderType == Camera::RenderType::Base &&
         camera.clearMode == Camera::ClearMode::SolidColor && camera.viewport == Rect{0, 0, 1, 1};
}

void DrawCameras() {
  static std::vector<Handle<Camera>> cameras;
  Camera::GetAll(cameras);
  const bool isCovered =
      std::ranges::any_of(cameras, [](const Handle<Camera>& c) { return CoversScreen(*c); });
  // Without this, pixels that no camera repaints would keep the last frame's picture.
  if (!isCovered && gScreen && gScreen->HasStorage()) Device::Clear(*gScreen, true, true, kBlack);
  for (const Handle<Camera>& camera : cameras) {
    // Tested right before each render, so that a camera destroyed or disabled since the list was
    // taken is passed over.
    if (camera && camera->IsActiveAndEnabled()) Guarded([&] { camera->Render(); });
  }
}

void DrawOverlay() {
  static DrawList list;
  list.Reset(nullptr);
  DrawSource::CollectAll(DrawSource::Stage::Overlay, list);

  const Device::SavedState saved;
  const Vector2 size = Screen::Size();
  constexpr float kDepthRange = 10000;
  // One unit is one pixel, with the origin at the bottom left, and z may reach 10000 either way.
  // The target is left empty, which stands for the screen.
  Device::Current() = {.usesDepth = false,
                       .projection = Orthographic(0, size.x, 0, size.y, -kDepthRange, kDepthRange)};
  list.Draw({.sorting = DrawSettings::Sorting::Transparent});
}

void DrawFrame() {
  if (!gDrawsFrames) return;
  DrawCameras();
  DrawOverlay();
}

Handle<RenderTexture> Dimmed(RenderTexture& screen, float brightness) {
  const Device::SavedState saved;
  Device::Current() = {.target = RenderTexture::GetTemporary(screen.Width(), screen.Height())};
  PropertyBlock tint;
  tint.SetColor(Material::MainColorId(), {brightness, brightness, brightness});
  const Handle<Shader> copy = BuiltinAssets::Find<Shader>("Builtin/Copy.shader");
  Device::DrawFullScreen({.shader = copy.Get(), .block = &tint, .mainTexture = &screen});
  // The handle is copied out before `saved` is destroyed and restores the caller's state.
  return Device::Current().target;
}

void ShowFrame() {
  // Comes before the window test, so that frames drawn without a window are limited too.
  Device::LimitFramesInFlight();
  if (!Window::IsOpen()) return;
  const Handle<RenderTexture> screen = Graphics::ScreenTarget();
  const Rect area = Window::ScreenArea();
  // The handle from Dimmed is a temporary that lives until Present returns, so its texture is held
  // that long.
  Device::Present(Screen::Brightness() < 1 ? *Dimmed(*screen, Screen::Brightness()) : *screen,
                  {ToInt(area.x), ToInt(area.y), ToInt(area.width), ToInt(area.height)});
}

const FrameHook kDraw(Phase::Drawing, DrawFrame);
const FrameHook kShow(Phase::Present, ShowFrame);
const FrameHook kReset(Phase::Release, [] { gDrawsFrames = true; });

}  // namespace

const Graphics::Statistics& Graphics::GetStatistics() { return Device::Counters(); }
void Graphics::SetDrawsFrames(bool draws) { gDrawsFrames = draws; }
bool Graphics::DrawsFrames() { return gDrawsFrames; }

Handle<RenderTexture> Graphics::ScreenTarget() {
  if (!gScreen) {
    gScreen = RenderTexture::New(Screen::Width(), Screen::Height(), 24);
    gScreen->SetName("Screen");
  }
  // The same texture follows the screen's size, so handles taken earlier still refer to it.
  gScreen->Resize(Screen::Width(), Screen::Height());
  return gScreen;
}

// A new resolution must not wipe the frame that was drawn at the old one.
Image Graphics::CaptureScreen() {
  return (gScreen ? gScreen : ScreenTarget())->ReadPixels(TextureFormat::RGB24);
}

Handle<RenderTexture> Graphics::ActiveTarget() { return Device::Current().target; }
void Graphics::SetActiveTarget(const Handle<RenderTexture>& target) { Device::Current().target = target; }

void Graphics::Clear(bool depth, bool color, Color background) {
  Device::Clear(Device::Target(), depth, color, background);
}

Image Graphics::ReadPixels(PixelArea area, TextureFormat format) {
  return Device::Target().ReadPixels(area, format);
}

void Graphics::Execute(const CommandBuffer& buffer) {
  const Device::SavedState saved;
  buffer.Run();
}

void Graphics::Blit(const Handle<Texture>& source, const Handle<RenderTexture>& destination,
                    const Handle<Material>& material, int pass) {
  // Recorded and run through Execute, so that the caller's target and matrices come back.
  const auto buffer = CommandBuffer::Get();
  buffer->Blit(source, destination, material, pass);
  Execute(*buffer);
}

void Graphics::BlitFourTaps(const Handle<Texture>& source, const Handle<RenderTexture>& destination,
                            const Handle<Material>& material, const std::array<Vector2, 4>& offsets) {
  const auto buffer = CommandBuffer::Get();
  buffer->BlitFourTaps(source, destination, material, offsets);
  Execute(*buffer);
}

void Graphics::Describe(Class<Graphics>& c) {
  c.Publish("Engine.Graphics");
  c.Method<&Execute>("Execute");
  c.Method<&Blit>("Blit", Defaults(nullptr, CommandBuffer::kAllPasses));
  c.Method<[] { return ImageTexture::New(CaptureScreen()); }>("CaptureScreen");
}
ENGINE_CLASS(Graphics);

}  // namespace Engine
