/*
 * Records drawing as a list of commands and replays it in order. The recording methods go through
 * Record or RecordDraw, which reuse the commands that Clear has emptied, and then fill in the
 * fields that their kind needs. Run walks the first mCount commands, settles the target itself and
 * leaves the rest to Command::Run, which calls the Device. Get lends buffers from a pool; the
 * shared pointer's deleter clears them and puts them back.
 */
#include "engine/gfx/CommandBuffer.h"

#include "engine/assets/BuiltinAssets.h"
#include "engine/gfx/Device.h"
#include "engine/gfx/Renderer.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

// Empty buffers, each held by nobody else.
std::vector<std::unique_ptr<CommandBuffer>>& Pool() {
  // Made with new and never destroyed, so that a buffer released while the program shuts down
  // still finds its pool.
  static auto& pool = *new std::vector<std::unique_ptr<CommandBuffer>>;
  return pool;
}

// Recycles the shared_ptr's own block too, so that taking a buffer allocates nothing.
template <class T>
struct RecyclingAllocator {
  using value_type = T;

  RecyclingAllocator() = default;
  // shared_ptr rebinds the allocator to the type of its own block, which takes this conversion.
  template <class U>
  RecyclingAllocator(RecyclingAllocator<U>) {}

  static std::vector<T*>& Spare() {
    static auto& spare = *new std::vector<T*>;
    return spare;
  }
  T* allocate(size_t count) {
    // A spare block is handed out whatever the count, which works because shared_ptr asks for one
    // block at a time. Each T has its own list, so the sizes agree.
    if (Spare().empty()) return std::allocator<T>().allocate(count);
    T* const block = Spare().back();
    Spare().pop_back();
    return block;
  }
  void deallocate(T* block, size_t) { Spare().push_back(block); }
};

void DrawMeshFromScript(CommandBuffer& self, Mesh& mesh, const Matrix4& model, const Material& material,
                        int submesh, int pass) {
  self.DrawMesh(mesh, model, material, submesh, pass);
}

}  // namespace

// The order counts: CommandBuffer::Run takes everything from Clear to Copy as needing a target, so
// a new kind that draws belongs between those two.
enum class CommandBuffer::Kind {
  Target,
  Matrices,
  Clear,
  Mesh,
  Instances,
  Triangles,
  FullScreen,
  Copy,
  BeginScope,
  EndScope
};

// One struct serves all kinds. Reset leaves the numbers, flags, matrices, vertices, indices and
// label as they were, so a recording method must set each of those that its kind reads.
struct CommandBuffer::Command {
  // Lets go of everything but its memory.
  void Reset() {
    target = nullptr;
    mesh = nullptr;
    shader = nullptr;
    texture = nullptr;
    material.Clear();
    block.Clear();
  }

  // The paint points into this command and must not outlive it.
  Device::Paint GetPaint() const { return {shader.Get(), pass, &material, &block, texture.Get()}; }
  void Run() const;
  void RunCopy() const;

  Kind kind;
  Handle<RenderTexture> target;
  // Tells a target that has been destroyed from none.
  bool hasTarget = false;
  bool clearsDepth = false;
  bool clearsColor = false;
  Color color;
  // The view, or the model.
  Matrix4 matrix;
  Matrix4 projection;
  std::string label;

  Handle<Mesh> mesh;
  int submesh = 0;
  size_t instances = 0;
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  Handle<Shader> shader;
  int pass = 0;
  PropertyBlock material;
  PropertyBlock block;
  Handle<Texture> texture;
};

void CommandBuffer::Command::Run() const {
  Device::State& state = Device::Current();
  switch (kind) {
    // CommandBuffer::Run has already switched the target, since it knows which one was active at
    // the start.
    case Kind::Target: break;
    case Kind::Matrices:
      state.view = matrix;
      state.projection = projection;
      break;
    case Kind::Clear: Graphics::Clear(clearsDepth, clearsColor, color); break;
    case Kind::Mesh:
      if (mesh) Device::DrawMesh(GetPaint(), *mesh, submesh, matrix);
      break;
    case Kind::Instances:
      // The model matrices travel in the block, so `matrix` plays no part here.
      if (mesh) Device::DrawInstances(GetPaint(), *mesh, submesh, instances);
      break;
    case Kind::Triangles: Device::DrawTriangles(GetPaint(), vertices, indices); break;
    case Kind::FullScreen: Device::DrawFullScreen(GetPaint()); break;
    case Kind::Copy: RunCopy(); break;
    case Kind::BeginScope: Device::BeginGroup(label); break;
    case Kind::EndScope: Device::EndGroup(); break;
  }
}

void CommandBuffer::Command::RunCopy() const {
  RenderTexture& destination = Device::Target();
  // A render texture is copied area to area by the device, while another texture is drawn with a
  // shader. With no texture left, the target stays as it is.
  if (const Handle<RenderTexture> source = texture.As<RenderTexture>()) {
    Device::Copy(*source, source->Area(), destination, destination.Area());
  } else if (texture) {
    const Handle<Shader> copy = BuiltinAssets::Find<Shader>("Builtin/Copy.shader");
    Device::DrawFullScreen({.shader = copy.Get(), .mainTexture = texture.Get()});
  }
}

CommandBuffer::Scope::Scope(CommandBuffer& buffer, std::string_view name) : mBuffer(buffer) {
  mBuffer.Record(Kind::BeginScope).label = name;
}

// The end is a command too, so the buffer must outlive the scope.
CommandBuffer::Scope::~Scope() { mBuffer.Record(Kind::EndScope); }

CommandBuffer::CommandBuffer(std::string_view bufferName) : name(bufferName) {}
// Defined here because destroying the vector needs the whole of Command, which the header only
// declares.
CommandBuffer::~CommandBuffer() = default;

std::shared_ptr<CommandBuffer> CommandBuffer::Get(std::string_view name) {
  if (Pool().empty()) Pool().push_back(std::make_unique<CommandBuffer>());
  CommandBuffer* const buffer = Pool().back().release();
  // Removes the null pointer that release() left at the back.
  Pool().pop_back();
  buffer->name = name;
  const auto giveBack = [](CommandBuffer* used) {
    // Cleared on return and not on the next Get, so that a buffer waiting in the pool keeps no
    // hold on meshes, shaders or textures.
    used->Clear();
    Pool().emplace_back(used);
  };
  return {buffer, giveBack, RecyclingAllocator<CommandBuffer>()};
}

void CommandBuffer::Clear() {
  for (; mCount > 0; --mCount) mCommands[mCount - 1].Reset();
}

// The reference is good until the next Record, which may move the commands when the vector grows.
// After three commands and a Clear, the next three land in the same slots and reuse their memory.
CommandBuffer::Command& CommandBuffer::Record(Kind kind) {
  if (mCount == mCommands.size()) mCommands.emplace_back();
  Command& command = mCommands[mCount++];
  command.kind = kind;
  return command;
}

CommandBuffer::Command& CommandBuffer::RecordDraw(Kind kind, const Material& material, int pass) {
  Command& command = Record(kind);
  // Kept beside the properties, because `material` in a command is only a PropertyBlock.
  command.shader = material.GetShader();
  command.pass = pass;
  command.material = material;
  return command;
}

void CommandBuffer::SetRenderTarget(const Handle<RenderTexture>& target) {
  Command& command = Record(Kind::Target);
  command.target = target;
  command.hasTarget = static_cast<bool>(target);
}

void CommandBuffer::SetViewProjection(const Matrix4& view, const Matrix4& projection) {
  Command& command = Record(Kind::Matrices);
  command.matrix = view;
  command.projection = projection;
}

void CommandBuffer::ClearRenderTarget(bool depth, bool color, Color background) {
  Command& command = Record(Kind::Clear);
  command.clearsDepth = depth;
  command.clearsColor = color;
  command.color = background;
}

void CommandBuffer::DrawMesh(Mesh& mesh, const Matrix4& model, const Material& material, int submesh,
                             int pass, const PropertyBlock* block) {
  Command& command = RecordDraw(Kind::Mesh, material, pass);
  command.mesh = &mesh;
  command.submesh = submesh;
  command.matrix = model;
  if (block) command.block = *block;
}

void CommandBuffer::DrawRenderer(Renderer& renderer, const Material& material, int pass) {
  // Shared by all calls for its memory. The loop copies vertices, indices and block into the
  // commands, which therefore do not depend on the list once it is reset.
  static DrawList list;
  list.Reset(nullptr);
  renderer.Collect(list);
  for (const DrawList::Entry& entry : list.Entries()) {
    // An entry without a mesh brings its own triangles. The given material is used for every
    // entry, with the entry's own texture and block on top.
    Command& command = RecordDraw(entry.mesh ? Kind::Mesh : Kind::Triangles, material, pass);
    command.mesh = entry.mesh;
    command.submesh = entry.submesh;
    command.matrix = entry.model;
    command.vertices.assign(list.VerticesOf(entry).begin(), list.VerticesOf(entry).end());
    command.indices.assign(list.IndicesOf(entry).begin(), list.IndicesOf(entry).end());
    command.texture = entry.item.texture;
    if (entry.item.block) command.block = *entry.item.block;
  }
}

void CommandBuffer::DrawMeshInstanced(Mesh& mesh, int submesh, const Material& material, int pass,
                                      std::span<const Matrix4> matrices, PropertyBlock& block) {
  if (matrices.size() > kMaxInstances)
    throw ArgumentError("matrices",
                        Concat("a draw takes at most ", kMaxInstances, ", not ", matrices.size()));
  // Leaves before the block is touched, so it keeps the matrices of its last draw.
  if (matrices.empty()) return;
  // Has to come before the block is copied into the command, or the draw would lack these
  // matrices.
  block.SetMatrixArray(Device::ModelId(), matrices);
  Command& command = RecordDraw(Kind::Instances, material, pass);
  command.mesh = &mesh;
  command.submesh = submesh;
  command.instances = matrices.size();
  command.block = block;
}

void CommandBuffer::DrawFullScreen(const Material& material, int pass) {
  RecordDraw(Kind::FullScreen, material, pass);
}

void CommandBuffer::Blit(const Handle<Texture>& source, const Handle<RenderTexture>& destination,
                         const Handle<Material>& material, int pass) {
  SetRenderTarget(destination);
  (material ? RecordDraw(Kind::FullScreen, *material, pass) : Record(Kind::Copy)).texture = source;
}

void CommandBuffer::BlitFourTaps(const Handle<Texture>& source, const Handle<RenderTexture>& destination,
                                 const Handle<Material>& material, const std::array<Vector2, 4>& offsets) {
  static const PropertyId kTaps = "_Taps";
  std::array<Vector4, 4> taps;
  // Texels become texture coordinates: an offset of (1, -1) in a source of 256 by 128 gives
  // (1/256, -1/128). The source must not be null here.
  for (size_t i = 0; i < taps.size(); ++i) taps[i] = {offsets[i] / source->Size(), 0, 0};
  Blit(source, destination, material);
  // Blit records its draw last, so the last command is the one that takes the offsets.
  mCommands[mCount - 1].block.SetVectorArray(kTaps, taps);
}

void CommandBuffer::Run() const {
  const Handle<RenderTexture> first = Device::Current().target;
  bool hasLostTarget = false;
  for (const Command& command : std::span(mCommands).first(mCount)) {
    if (command.kind == Kind::Target) {
      // A handle whose target was destroyed tests false just like an empty one, and only hasTarget
      // tells them apart. An empty one means `first`; a lost one must not, or its drawing would
      // land on top of `first`.
      hasLostTarget = command.hasTarget && !command.target;
      Device::Current().target = command.target ? command.target : first;
    }
    // After a lost target, clears, draws and copies are skipped until the next Target command.
    // Matrices still run, since later draws may need them, and so do scopes, to keep their begins
    // and ends paired.
    const bool needsTarget = command.kind >= Kind::Clear && command.kind <= Kind::Copy;
    if (!(needsTarget && hasLostTarget)) command.Run();
  }
}

void CommandBuffer::Describe(Class<CommandBuffer>& c) {
  c.Publish("Engine.CommandBuffer");
  c.Constructor<std::string_view>(Defaults(""));
  c.Field<&CommandBuffer::name>("name", Scripted);
  c.Method<&CommandBuffer::Clear>("Clear");
  c.Method<&CommandBuffer::SetRenderTarget>("SetRenderTarget");
  c.Method<&CommandBuffer::SetViewProjection>("SetViewProjection");
  c.Method<&CommandBuffer::ClearRenderTarget>("ClearRenderTarget", Defaults(kClear));
  // A function pointer carries no default arguments, so those of the header are repeated here and
  // must be kept in step.
  c.Method<&DrawMeshFromScript>("DrawMesh", Defaults(0, kAllPasses));
  c.Method<&CommandBuffer::DrawRenderer>("DrawRenderer", Defaults(kAllPasses));
  c.Method<&CommandBuffer::Blit>("Blit", Defaults(nullptr, kAllPasses));
}
ENGINE_CLASS(CommandBuffer);

}  // namespace Engine
