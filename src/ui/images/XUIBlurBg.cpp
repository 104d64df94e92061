/*
 * Enabling starts a task that hides the image, lets the main camera copy its picture into a
 * texture, waits for the end of the frame, then blurs that texture in place and shows it. The
 * texture lives until the component is disabled, which also ends a task that still waits. The blur
 * is recorded into one command buffer, as passes down through ever smaller temporary textures and
 * back up.
 */
#include "ui/images/XUIBlurBg.h"

#include "core/objects/ZeltoExtensions.h"
#include "engine/base/ScopeExit.h"
#include "engine/gfx/Graphics.h"
#include "engine/script/Class.h"
#include "engine/ui/Canvas.h"
#include "render/XRenderManager.h"

namespace XFrameWork {

using namespace Engine;

namespace {

enum BlurPass { kDownSample, kUpSample, kComposite };
// By then the largest texture has been halved to one pixel.
constexpr int kMaxLevels = 14;

Handle<Shader> FindBlurShader() {
  const std::string name = "XShader/XShaderBlurUI";
  const auto manager = XRenderManager::Instance();
  return manager ? manager->GetShader(name) : Shader::Find(name);
}

// Repeated halving would otherwise reach zero, and a texture needs at least one pixel on each
// side.
int ToSide(float pixels) { return Clamp(ToInt(pixels), 1, Image::kMaxSide); }

}  // namespace

void XUIBlurBg::OnCreate() {
  rawImage = ZeltoExtensions::AddUniqueComponent<RawImage>(*GetSceneObject());
  if (!material) material = Material::New(FindBlurShader());
}

void XUIBlurBg::OnDisable() {
  // Ends a snapshot that still waits, which would otherwise resume and blur the texture that is
  // destroyed below.
  StopAllTasks();
  StopCapturing();
  // Without its texture the image would be a white sheet.
  if (rawImage) rawImage->SetEnabled(false);
  Destroy(std::exchange(renderTexture, nullptr));
}

Task XUIBlurBg::Snapshot() {
  Prepare();
  co_await EndOfFrame();
  // Unhooked before the blur, so that no later frame of the camera is copied over the result.
  StopCapturing();
  Blur();
  rawImage->SetEnabled(true);
}

void XUIBlurBg::Prepare() {
  rawImage->SetEnabled(false);
  rawImage->GetRectTransform().FillParent();

  captureCamera = Camera::Main();
  Camera& camera = Require(captureCamera, "the main camera, whose picture an XUIBlurBg shows,");
  const Handle<Canvas> canvas = rawImage->GetCanvas();
  const Vector2 size = canvas ? canvas->DisplaySize() : camera.PixelRect().Size();
  renderTexture = RenderTexture::New(ToSide(size.x), ToSide(size.y));
  rawImage->SetTexture(renderTexture);
  camera.rendered.Add(Bind<&XUIBlurBg::Capture>(this));
}

void XUIBlurBg::Capture(RenderTexture& cameraTarget) { Graphics::Blit(&cameraTarget, renderTexture); }

void XUIBlurBg::StopCapturing() {
  if (const auto camera = std::exchange(captureCamera, nullptr))
    camera->rendered.Remove(Bind<&XUIBlurBg::Capture>(this));
}

void XUIBlurBg::Blur() {
  material->SetFloat("_Offset", blurRadius);
  CommandBuffer commands("UI Blur");
  std::vector<Handle<RenderTexture>> levels;
  // Declared after `levels`, so it runs before the vector is destroyed, and after the commands
  // have been executed.
  const ScopeExit release([&] { std::ranges::for_each(levels, &RenderTexture::ReleaseTemporary); });

  Handle<RenderTexture> source = renderTexture;
  const auto blitTo = [&](const Handle<RenderTexture>& destination, BlurPass pass) {
    // The exchange reads from the last destination and makes this one the source of the next pass.
    commands.Blit(std::exchange(source, destination), destination, material, pass);
  };
  // For a texture of 1920 by 1080, a scaling of 3 and 4 iterations, the levels are 640x360,
  // 320x180, 160x90 and 80x45. The way up starts from the smallest and writes 160x90, 320x180 and
  // 640x360.
  Vector2 size = renderTexture->Size() / scaling;
  for (int i = 0; i < Clamp(iteration, 1, kMaxLevels); ++i, size /= 2) {
    levels.push_back(RenderTexture::GetTemporary(ToSide(size.x), ToSide(size.y)));
    blitTo(levels.back(), kDownSample);
  }
  // A level has been read by the time the way back up overwrites it.
  for (auto level = std::next(levels.rbegin()); level != levels.rend(); ++level) blitTo(*level, kUpSample);
  blitTo(renderTexture, kComposite);
  Graphics::Execute(commands);
}

void XUIBlurBg::Describe(Class<XUIBlurBg, Component>& c) {
  c.Field<&XUIBlurBg::rawImage>("rawImage", Stored);
  c.Field<&XUIBlurBg::material>("material", Stored);
  c.Field<&XUIBlurBg::blurRadius>("blurRadius", Stored);
  c.Field<&XUIBlurBg::iteration>("iteration", Stored);
  c.Field<&XUIBlurBg::scaling>("scaling", Stored);
}
ENGINE_CLASS(XUIBlurBg);

}  // namespace XFrameWork
