#pragma once

#include "engine/gfx/CommandBuffer.h"
#include "engine/scene/Task.h"
#include "render/KeptMaterial.h"

namespace XFrameWork {

// The one mask of the fog of war. What is asked of it during a frame is drawn in one batch at the frame's
// end, by a task of the render manager, and then blurred. Without that manager, requests are dropped.
class XToonFogTexture {
 public:
  using Color = Engine::Color;
  using Vector2 = Engine::Vector2;

  static XToonFogTexture& Instance();

  // Adds a holder, and gives the blurred mask, which is half the size. A mask of another size is replaced.
  Engine::Handle<Engine::RenderTexture> CreateTexture(int size);
  // Drops a holder; the last one takes everything with it.
  void CheckDestroy();
  int TextureSize() const { return textureSize; }

  void ClearTexture(Engine::Vector3 maskChannel);
  // In pixels of the mask.
  void SetMaskCircle(Vector2 center, float radius, Color maskColor);
  void SetMaskQuad(const std::array<Vector2, 4>& corners, Color maskColor);

 private:
  struct DrawCmd {
    enum class Type { Clear = -1, Quad, Circle };

    Type type;
    Color color;
    // From 0 to 1 across the mask.
    std::array<Vector2, 4> corners{};
    // In pixels.
    Engine::Vector4 centerRadius{};
  };

  bool HasTextures() const { return renderTexture && tempTexture && blurTexture; }
  void MakeTextures(int size);
  void Queue(const DrawCmd& command);
  Engine::Task _Draw();
  void Record(const DrawCmd& command, Engine::CommandBuffer& buffer);
  Engine::Mesh& UnitQuad();

  int mRefCount = 0;
  int textureSize = 0;
  Engine::Handle<Engine::RenderTexture> renderTexture;
  Engine::Handle<Engine::RenderTexture> tempTexture;
  Engine::Handle<Engine::RenderTexture> blurTexture;
  KeptMaterial meshMaterial{"XShader/SceneFogMesh"};
  KeptMaterial circleMaterial{"XShader/SceneFogCircle"};
  KeptMaterial clearMaterial{"XShader/SceneFogClear"};
  KeptMaterial blurMaterial{kBlurTexShader};
  Engine::Handle<Engine::Mesh> quad;
  std::vector<DrawCmd> _drawCmds;
  Engine::Task _drawCoroutine;
};

}  // namespace XFrameWork
