/*
 * Collects the shapes asked for during a frame and draws them into the mask together once the
 * frame ends. Each request becomes a DrawCmd in a queue, and the first one starts a task that
 * waits, takes the whole queue, draws it in order and blurs the result at half size. Shapes go to
 * the sharp texture, while holders are given the blurred one. The textures live as long as the
 * count of holders is above zero.
 */
#include "render/fog/XToonFogTexture.h"

#include "engine/gfx/Graphics.h"
#include "engine/scene/Frame.h"
#include "render/XRenderManager.h"

namespace XFrameWork {

using namespace Engine;

namespace {

const FrameHook kRelease(Phase::Release, [] { XToonFogTexture::Instance() = {}; });

// It goes at the end of the frame in which its last handle does.
Handle<Mesh> NewQuad(const std::array<Vector2, 4>& corners, const std::array<uint32_t, 6>& indices) {
  const Handle<Mesh> mesh = Mesh::New();
  std::vector<Vertex>& vertices = mesh->EditVertices();
  vertices.resize(corners.size());
  for (size_t i = 0; i < corners.size(); ++i) vertices[i].position = {corners[i], 0};
  mesh->SetIndices(indices);
  return mesh;
}

}  // namespace

// Never deleted, so no destructor runs at exit; the Release hook empties it instead.
XToonFogTexture& XToonFogTexture::Instance() {
  static auto& gInstance = *new XToonFogTexture;
  return gInstance;
}

Handle<RenderTexture> XToonFogTexture::CreateTexture(int size) {
  if (!HasTextures() || size != textureSize) MakeTextures(size);
  // The queue is emptied even when the textures are kept, so a caller asks for its shapes after
  // this call.
  _drawCmds.clear();
  ++mRefCount;
  return blurTexture;
}

// An earlier holder keeps the blurred texture that it was given.
void XToonFogTexture::MakeTextures(int size) {
  const auto make = [](int side) { return RenderTexture::New(side, side, 0, TextureFormat::R8); };
  DestroyNow(std::exchange(renderTexture, make(size)));
  textureSize = size;
  tempTexture = make(std::max(size / 2, 1));
  blurTexture = make(std::max(size / 2, 1));
}

void XToonFogTexture::CheckDestroy() {
  if (--mRefCount > 0) return;
  _drawCoroutine.Stop();
  for (const auto& texture : {renderTexture, tempTexture, blurTexture}) Destroy(texture);
  *this = {};
}

void XToonFogTexture::ClearTexture(Vector3 maskChannel) {
  // A channel at 1 is cleared to 0 and one at 0 to 1, so (1, 0, 0) gives (0, 1, 1). The zero
  // vector is the exception: it clears everything to 0.
  const Vector3 value = glm::length(maskChannel) == 0 ? Vector3(0) : glm::clamp(1.f - maskChannel, 0.f, 1.f);
  Queue({.type = DrawCmd::Type::Clear, .color = Color(Vector4(value, 0))});
}

void XToonFogTexture::SetMaskCircle(Vector2 center, float radius, Color maskColor) {
  Queue({.type = DrawCmd::Type::Circle, .color = maskColor, .centerRadius = {center, radius, 0}});
}

void XToonFogTexture::SetMaskQuad(const std::array<Vector2, 4>& corners, Color maskColor) {
  DrawCmd command{.type = DrawCmd::Type::Quad, .color = maskColor, .corners = corners};
  // Pixels become fractions of the mask, so 256 in a mask of 1024 is 0.25.
  for (Vector2& corner : command.corners) corner /= static_cast<float>(textureSize);
  Queue(command);
}

void XToonFogTexture::Queue(const DrawCmd& command) {
  const auto manager = XRenderManager::Instance();
  if (!manager) return;
  _drawCmds.push_back(command);
  if (!_drawCoroutine.IsRunning()) _drawCoroutine = manager->StartTask(_Draw());
}

Task XToonFogTexture::_Draw() {
  co_await EndOfFrame();
  // Taken before the check, so that commands without textures are dropped rather than left for the
  // next batch.
  const std::vector<DrawCmd> batch = std::exchange(_drawCmds, {});
  if (!HasTextures()) co_return;
  const std::shared_ptr<CommandBuffer> buffer = CommandBuffer::Get("Render Fog");
  buffer->SetRenderTarget(renderTexture);
  buffer->SetViewProjection(Matrix4(1), Matrix4(1));
  for (const DrawCmd& command : batch) Record(command, *buffer);
  // Only the two smaller textures receive blurred pixels; renderTexture stays sharp, so later
  // shapes are not drawn over a blurred mask.
  buffer->Blit(renderTexture, tempTexture, blurMaterial.Get(), 0);
  buffer->Blit(tempTexture, blurTexture, blurMaterial.Get(), 1);
  Graphics::Execute(*buffer);
}

void XToonFogTexture::Record(const DrawCmd& command, CommandBuffer& buffer) {
  static const PropertyId kCenterRadius = "_CenterRadius";
  const auto draw = [&](Mesh& mesh, KeptMaterial& material) {
    material.Get()->SetMainColor(command.color);
    buffer.DrawMesh(mesh, Matrix4(1), *material.Get());
  };
  switch (command.type) {
    case DrawCmd::Type::Clear: return draw(UnitQuad(), clearMaterial);
    // Both triangles share the diagonal from corner 0 to corner 2, so the corners must follow each
    // other round the shape.
    case DrawCmd::Type::Quad: return draw(*NewQuad(command.corners, {2, 1, 0, 3, 2, 0}), meshMaterial);
    case DrawCmd::Type::Circle:
      circleMaterial.Get()->SetVector(kCenterRadius, command.centerRadius);
      return draw(UnitQuad(), circleMaterial);
  }
}

Mesh& XToonFogTexture::UnitQuad() {
  if (!quad) quad = NewQuad({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, {0, 1, 2, 0, 2, 3});
  return *quad;
}

}  // namespace XFrameWork
