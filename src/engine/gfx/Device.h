#pragma once

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Graphics.h"

// The GL behind this folder's classes; nothing outside it includes this. Every call sets all the GL state
// that it depends on, and none runs script code.
namespace Engine::Device {

// What draws go into, and how they see the world.
struct State {
  // Empty for the screen.
  Handle<RenderTexture> target;
  std::optional<PixelArea> scissor;
  bool usesDepth = true;
  Matrix4 view{1};
  Matrix4 projection{1};

  // Of the camera that is drawing, whatever the matrices above are.
  Vector3 cameraPosition;
  Matrix4 screenToWorld{1};
  Handle<RenderTexture> cameraDepth;
};

State& Current();

// Puts the state back when it ends, and then logs what was given to ReportLater.
class [[nodiscard]] SavedState {
 public:
  SavedState() : mBefore(Current()) {}
  SavedState(const SavedState&) = delete;
  ~SavedState();

 private:
  State mBefore;
};

void ReportLater(std::string error);

// What a draw is painted with. A pass that the shader lacks draws nothing.
struct Paint {
  Shader* shader = nullptr;
  int pass = CommandBuffer::kAllPasses;
  const PropertyBlock* material = nullptr;
  const PropertyBlock* block = nullptr;
  Texture* mainTexture = nullptr;
};

void DrawMesh(const Paint& paint, Mesh& mesh, int submesh, const Matrix4& model);
// The matrices are the array ModelId() of the paint's block.
void DrawInstances(const Paint& paint, Mesh& mesh, int submesh, size_t count);
void DrawTriangles(const Paint& paint, std::span<const BatchVertex> vertices,
                   std::span<const uint32_t> indices);
void DrawFullScreen(const Paint& paint);
PropertyId ModelId();

RenderTexture& Target();
void Clear(RenderTexture& target, bool depth, bool color, Color background);
// Stretches one area over the other.
void Copy(RenderTexture& source, PixelArea from, RenderTexture& destination, PixelArea to);
// Shows the texture in that area of the window, with black around it.
void Present(RenderTexture& screen, PixelArea area);
// Waits until the frame before this one is drawn. The driver draws on threads of its own and keeps the
// commands of every frame it has not drawn yet: without a display to wait for, an unpaced run would pile them
// up.
void LimitFramesInFlight();

// Names a run of calls for graphics debuggers, where the driver has a way to.
void BeginGroup(const std::string& label);
void EndGroup();

// Makes the context if need be, and leaves the texture bound.
unsigned NewTexture();
void Upload(unsigned bindingPoint, unsigned buffer, std::span<const std::byte> data);
Graphics::Statistics& Counters();

}  // namespace Engine::Device
