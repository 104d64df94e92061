#pragma once

#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderTexture.h"

namespace Engine {

class Renderer;

// Drawing that is recorded now and run later, by Graphics::Execute or a RenderContext. A draw keeps the
// values that its material and block had when it was recorded, and is skipped if its mesh, shader or target
// has been destroyed by then. An empty target means the one that was active when the run began.
class CommandBuffer {
 public:
  static constexpr int kAllPasses = -1;
  static constexpr size_t kMaxInstances = 1023;

  // A named group of commands, for graphics debuggers.
  class [[nodiscard]] Scope {
   public:
    Scope(CommandBuffer& buffer, std::string_view name);
    Scope(const Scope&) = delete;
    ~Scope();

   private:
    CommandBuffer& mBuffer;
  };

  explicit CommandBuffer(std::string_view bufferName = "");
  ~CommandBuffer();

  // An empty buffer from the pool, which has it back once nobody else holds it.
  static std::shared_ptr<CommandBuffer> Get(std::string_view name = "");

  // Keeps its memory, so that recording the same again allocates nothing.
  void Clear();
  bool IsEmpty() const { return mCount == 0; }

  // These three hold until the end of the run.
  void SetRenderTarget(const Handle<RenderTexture>& target);
  void SetViewProjection(const Matrix4& view, const Matrix4& projection);
  void ClearRenderTarget(bool depth, bool color, Color background = kClear);

  void DrawMesh(Mesh& mesh, const Matrix4& model, const Material& material, int submesh = 0,
                int pass = kAllPasses, const PropertyBlock* block = nullptr);
  void DrawRenderer(Renderer& renderer, const Material& material, int pass = kAllPasses);
  // One instance for each matrix, at most kMaxInstances. The block's arrays feed the shader's PER_INSTANCE
  // inputs of the same name. The block also keeps the matrices, so that unchanged ones are not uploaded
  // again.
  void DrawMeshInstanced(Mesh& mesh, int submesh, const Material& material, int pass,
                         std::span<const Matrix4> matrices, PropertyBlock& block);
  // One triangle over the whole target, with neither culling nor depth.
  void DrawFullScreen(const Material& material, int pass = 0);

  // Fills the destination, which stays the target, with the source as "_MainTex". Without a material it is a
  // plain copy. The two may be the same texture.
  void Blit(const Handle<Texture>& source, const Handle<RenderTexture>& destination,
            const Handle<Material>& material = nullptr, int pass = kAllPasses);
  // The offsets are in texels of the source; the shader gets them as texture coordinates in `vec4 _Taps[4]`.
  void BlitFourTaps(const Handle<Texture>& source, const Handle<RenderTexture>& destination,
                    const Handle<Material>& material, const std::array<Vector2, 4>& offsets);

  static void Describe(Class<CommandBuffer>& c);

  std::string name;

 private:
  friend class Graphics;
  struct Command;
  enum class Kind;

  Command& Record(Kind kind);
  Command& RecordDraw(Kind kind, const Material& material, int pass);
  void Run() const;

  // Those past mCount are only kept for their memory.
  std::vector<Command> mCommands;
  size_t mCount = 0;
};

}  // namespace Engine
