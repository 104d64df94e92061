/*
 * Turns paints and geometry into GL calls, reading the target, matrices and scissor from the
 * shared gState. The public draw functions build a Geometry and pass it to Draw, which runs
 * DrawPass for each chosen pass; there Inputs finds the textures, uniforms and attributes, and the
 * Apply functions set the fixed state. Graphics::Start has to make the context and the shared GL
 * objects before any of them is used, so entry points that may come first call it themselves.
 * Drawing and clearing also keep track of whether the hidden depth copy still matches its source.
 */
#include "engine/gfx/Device.h"

#include <bit>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/gfx/Program.h"
#include "engine/host/Window.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

namespace Engine::Device {
namespace {

// How a vertex member lies in a buffer; one of no size is absent.
struct Member {
  int size = 0;
  GLenum type = GL_FLOAT;
  size_t offset = 0;
};

struct VertexLayout {
  size_t stride;
  // In the order of Program::kVertexMembers.
  std::array<Member, Program::kVertexMembers.size()> members;
};

constexpr VertexLayout kMeshLayout{sizeof(Vertex),
                                   {{{3, GL_FLOAT, offsetof(Vertex, position)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                     {4, GL_FLOAT, offsetof(Vertex, uv0)},
                                     {4, GL_FLOAT, offsetof(Vertex, uv1)},
                                     {4, GL_FLOAT, offsetof(Vertex, uv2)},
                                     {3, GL_FLOAT, offsetof(Vertex, normal)},
                                     {4, GL_FLOAT, offsetof(Vertex, tangent)}}}};
// The members after uv are left out and keep size 0, so BindMember feeds them constants instead of
// buffer data.
constexpr VertexLayout kBatchLayout{sizeof(BatchVertex),
                                    {{{3, GL_FLOAT, offsetof(BatchVertex, position)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color)},
                                      {2, GL_FLOAT, offsetof(BatchVertex, uv)}}}};

struct Geometry {
  Mesh::Range range;
  // Held by reference, so it has to be one of the constant layouts above and not a temporary.
  const VertexLayout& layout;
  GLenum mode = GL_TRIANGLES;
  // 0 for a draw that is not instanced.
  size_t instances = 0;
};

// GL cannot sample what it draws into, so such a draw reads a copy.
struct HiddenCopies {
  Handle<RenderTexture> color;
  Handle<RenderTexture> depth;
  // The framebuffer that `depth` is a true copy of, until any depth is written.
  GLuint depthOf = 0;
};

// Made with the context, and kept as long.
struct Objects {
  GLuint streamVertices, streamIndices;
  Mesh::Range fullScreen{.indexCount = 3};
  // By filter, wrap and mipmaps.
  GLuint samplers[2][2][2];
  // A bit for each attribute that reads a buffer.
  uint32_t enabledArrays = 0;
  // Null where the driver lacks them.
  void (*pushGroup)(GLenum source, GLuint id, GLsizei length, const GLchar* label) = nullptr;
  void (*popGroup)() = nullptr;
};

bool gStarted = false;
Objects gObjects;
// Changed in place through Current(); SavedState copies it whole and puts it back.
State gState;
HiddenCopies gCopies;
std::vector<std::string> gErrors;
Graphics::Statistics gCounters;

// Assigning fresh values lets go of the render texture handles in both, and also zeroes depthOf,
// so no framebuffer name outlives the copy it speaks of.
const FrameHook kReset(Phase::Release, [] {
  gState = {};
  gCopies = {};
});

GLuint MakeSampler(bool linear, bool clamps, bool mipmaps) {
  GLuint sampler;
  glGenSamplers(1, &sampler);
  const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
  // With mipmaps, one nearest level is picked and levels are not blended; `linear` just decides
  // the filtering within that level.
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                      !mipmaps ? filter
                      : linear ? GL_LINEAR_MIPMAP_NEAREST
                               : GL_NEAREST_MIPMAP_NEAREST);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glSamplerParameteri(sampler, axis, clamps ? GL_CLAMP_TO_EDGE : GL_REPEAT);
  return sampler;
}

void MakeObjects() {
  // Rows of pixels are uploaded without padding. With GL's default of 4, a row of 3 bytes would be
  // taken to fill 4, and the rows after it would shift.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  // The three bits of i are the three indices: i = 6 makes samplers[1][1][0], which is linear,
  // clamped and without mipmaps.
  for (int i = 0; i < 8; ++i)
    gObjects.samplers[i / 4][i / 2 % 2][i % 2] = MakeSampler(i / 4, i / 2 % 2, i % 2);

  Mesh::Range& triangle = gObjects.fullScreen;
  for (GLuint* buffer :
       {&gObjects.streamVertices, &gObjects.streamIndices, &triangle.vertexBuffer, &triangle.indexBuffer})
    glGenBuffers(1, buffer);
  const Color32 white(kWhite);
  // One triangle larger than the screen: the square from -1 to 1 lies inside it, and uv is
  // (position + 1) / 2, so it runs from 0 to 1 across the visible part. Unlike two triangles, it
  // has no diagonal seam.
  const BatchVertex corners[] = {
      {{-1, -1, 0}, white, {0, 0}}, {{-1, 3, 0}, white, {0, 2}}, {{3, -1, 0}, white, {2, 0}}};
  const uint32_t indices[] = {0, 1, 2};
  Upload(GL_ARRAY_BUFFER, triangle.vertexBuffer, std::as_bytes(std::span(corners)));
  Upload(GL_ELEMENT_ARRAY_BUFFER, triangle.indexBuffer, std::as_bytes(std::span(indices)));
}

void FindGroupFunctions() {
  // The extension has to be asked for first, since a driver may return a non-null address even for
  // a function that it does not support.
  if (!SDL_GL_ExtensionSupported("GL_KHR_debug")) return;
  gObjects.pushGroup =
      reinterpret_cast<decltype(gObjects.pushGroup)>(SDL_GL_GetProcAddress("glPushDebugGroupKHR"));
  gObjects.popGroup =
      reinterpret_cast<decltype(gObjects.popGroup)>(SDL_GL_GetProcAddress("glPopDebugGroupKHR"));
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void BindFramebuffer(GLuint framebuffer, std::optional<PixelArea> scissor = std::nullopt) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // The scissor test also cuts clears and blits, so a caller that gives no area must get it
  // switched off rather than inherit the last draw's.
  Switch(GL_SCISSOR_TEST, scissor.has_value());
  // GL rejects a negative size and would keep the old scissor; a size of 0 draws nothing instead.
  if (scissor) glScissor(scissor->x, scissor->y, std::max(scissor->width, 0), std::max(scissor->height, 0));
}

void CopyBits(RenderTexture& source, PixelArea from, GLuint destination, PixelArea to, GLbitfield bits) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.GetStorage().framebuffer);
  BindFramebuffer(destination);
  // Smoothing matters just when the sizes differ. GL also allows nothing but GL_NEAREST for depth,
  // which holds here because CopyInto, the one caller that copies depth, uses the same area on
  // both sides.
  const bool stretches = from.width != to.width || from.height != to.height;
  const bool smooth = stretches && source.filterMode != FilterMode::Point;
  glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, to.x, to.y, to.x + to.width,
                    to.y + to.height, bits, smooth ? GL_LINEAR : GL_NEAREST);
}

const RenderTexture::Storage& CopyInto(Handle<RenderTexture>& copy, RenderTexture& source, GLbitfield bits) {
  const bool isDepth = bits == GL_DEPTH_BUFFER_BIT;
  const TextureFormat format = isDepth ? TextureFormat::R8 : source.Format();
  // The copy is kept from draw to draw and replaced just when the format changes; Resize makes it
  // follow the source's size. For a depth copy the colour part is not used, so it is R8 whatever
  // the source has.
  if (!copy || copy->Format() != format) copy = RenderTexture::GetTemporary(1, 1, isDepth ? 24 : 0, format);
  copy->Resize(source.Width(), source.Height());
  CopyBits(source, source.Area(), copy->GetStorage().framebuffer, source.Area(), bits);
  return copy->GetStorage();
}

// The inputs of one draw, looked up in the order of their precedence.
class Inputs {
 public:
  // Lookups go front to back: the draw's block beats the material, then come the shader's defaults
  // and the globals. The block and the material may be null, but the shader may not, which Draw
  // checks beforehand.
  Inputs(const Paint& paint, RenderTexture& target, const Matrix4& model)
      : mBlocks{paint.block, paint.material, &paint.shader->Defaults(), &Shader::Globals()},
        mMainTexture(paint.mainTexture),
        mTarget(target),
        mModel(model) {}

  // Before anything else is bound, since preparing a texture may upload and copy.
  void BindTextures(const Program& program) const {
    static std::vector<std::pair<GLuint, GLuint>> bindings;
    bindings.clear();
    // All names are gathered before the first is bound, because preparing a later texture can bind
    // it to the active unit and so undo a binding already made.
    for (PropertyId id : program.samplers) bindings.push_back(PrepareTexture(id));
    for (GLuint unit = 0; unit < bindings.size(); ++unit) {
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, bindings[unit].first);
      glBindSampler(unit, bindings[unit].second);
    }
  }

  void BindUniforms(Program& program) const {
    for (Program::Uniform& uniform : program.uniforms) BindUniform(uniform);
    for (GLuint point = 0; point < program.blocks.size(); ++point) {
      // Stands in where no DataBuffer is found, so that the binding point does not keep the buffer
      // of an earlier program.
      static auto& zeros = *new FloatArray;
      DataBuffer* const buffer = FindAsset<DataBuffer>(program.blocks[point].id);
      glBindBufferBase(GL_UNIFORM_BUFFER, point,
                       (buffer ? buffer->data : zeros).Prepare(program.blocks[point].bytes));
    }
  }

  void BindAttributes(const Program& program, const Geometry& geometry) const {
    uint32_t enabled = 0;
    for (const Program::Attribute& attribute : program.attributes)
      enabled |= attribute.member < 0 ? BindInstanceInput(attribute, geometry.instances)
                                      : BindMember(attribute, geometry);
    // Touches just the locations that differ from the last draw. If 0b0101 was enabled and 0b0111
    // is wanted, the XOR leaves 0b0010 and location 1 alone is switched; `changed - 1` clears the
    // lowest set bit in each round. This relies on enabledArrays mirroring GL, so arrays must not
    // be switched anywhere else.
    for (uint32_t changed = enabled ^ gObjects.enabledArrays; changed; changed &= changed - 1) {
      const int location = std::countr_zero(changed);
      enabled >> location & 1 ? glEnableVertexAttribArray(location) : glDisableVertexAttribArray(location);
    }
    gObjects.enabledArrays = enabled;
  }

 private:
  // The first block that has the id wins, even if its value holds no asset. FindAsset differs in
  // that it goes on to the next block.
  const PropertyBlock::Value* Find(PropertyId id) const {
    for (const PropertyBlock* block : mBlocks) {
      if (const PropertyBlock::Value* value = block ? block->Find(id) : nullptr) return value;
    }
    return nullptr;
  }

  // One that is empty or destroyed gives way to the next.
  template <class T>
  T* FindAsset(PropertyId id) const {
    for (const PropertyBlock* block : mBlocks) {
      const PropertyBlock::Value* value = block ? block->Find(id) : nullptr;
      if (T* asset = value ? dynamic_cast<T*>(value->asset.Get()) : nullptr) return asset;
    }
    return nullptr;
  }

  Texture& FindTexture(PropertyId id) const {
    // The paint's own texture overrides all the blocks, but for the main texture's id alone; a
    // destroyed one falls through to the usual lookup.
    if (mMainTexture && !mMainTexture->IsDestroyed() && id == Material::MainTextureId()) return *mMainTexture;
    Texture* const texture = FindAsset<Texture>(id);
    return texture ? *texture : *ImageTexture::White();
  }

  // The texture's name and its sampler's.
  std::pair<GLuint, GLuint> PrepareTexture(PropertyId id) const {
    static const PropertyId kCameraDepth = "_CameraDepthTexture";
    // The depth is read with nearest filtering, clamped and without mipmaps, as GLES 3 cannot
    // filter a depth texture linearly when it is sampled without comparison.
    if (id == kCameraDepth && gState.cameraDepth)
      return {PrepareDepth(*gState.cameraDepth), gObjects.samplers[0][1][0]};
    Texture& texture = FindTexture(id);
    // A draw that samples its own target copies the colour anew each time, since any draw before
    // it may have changed the pixels.
    const GLuint name = &texture == &mTarget ? CopyInto(gCopies.color, mTarget, GL_COLOR_BUFFER_BIT).color
                                             : texture.Prepare();
    return {name, gObjects.samplers[texture.filterMode != FilterMode::Point]
                                   [texture.wrapMode != WrapMode::Repeat][texture.HasMipmaps()]};
  }

  GLuint PrepareDepth(RenderTexture& source) const {
    const RenderTexture::Storage& storage = source.GetStorage();
    if (&source != &mTarget) return storage.depth;
    // Copies just if the last copy was of another framebuffer or has been outdated by a depth
    // write, which sets depthOf to 0. Several draws in a row that read depth without writing it
    // therefore share one copy.
    if (std::exchange(gCopies.depthOf, storage.framebuffer) != storage.framebuffer)
      CopyInto(gCopies.depth, source, GL_DEPTH_BUFFER_BIT);
    return gCopies.depth->GetStorage().depth;
  }

  void BindUniform(Program::Uniform& uniform) const {
    using enum Program::Role;
    switch (uniform.role) {
      case Model: return uniform.Set(mModel);
      case ViewProjection: return uniform.Set(gState.projection * gState.view);
      case View: return uniform.Set(gState.view);
      case Projection: return uniform.Set(gState.projection);
      case ScreenToWorld: return uniform.Set(gState.screenToWorld);
      case CameraPosition: return uniform.Set(Vector4(gState.cameraPosition, 1));
      case TargetSize: return uniform.Set(Vector4(mTarget.Size(), 1.f / mTarget.Size()));
      case Time: return uniform.Set(Vector4(Engine::Time::Now()));
      case TexelSize: {
        const Vector2 size = FindTexture(uniform.id).Size();
        // A texture of 256 by 128 gives (1/256, 1/128, 256, 128). FindTexture is the same lookup
        // that binds the texture, so the size fits what is sampled, down to the white fallback.
        return uniform.Set(Vector4(1.f / size, size));
      }
      case TextureTransform:
      case Property: {
        const PropertyBlock::Value* value = Find(uniform.id);
        if (uniform.TakesArray()) return uniform.Set(value ? value->array.get() : nullptr);
        // A property that no block has reads as zeros, while a missing texture transform becomes
        // (1, 1, 0, 0).
        return uniform.Set(value                      ? value->vector
                           : uniform.role == Property ? Vector4()
                                                      : Vector4(1, 1, 0, 0));
      }
    }
  }

  // These two give the bits of the locations that read a buffer.
  static uint32_t BindMember(const Program::Attribute& attribute, const Geometry& geometry) {
    const Member& member = geometry.layout.members[attribute.member];
    if (member.size == 0) {
      // An absent member takes the value of a default-made Vertex, found through the mesh layout's
      // offset. The bytes are read as floats, which would be wrong for the colour, but both
      // layouts have a colour and so do not get here with it.
      static const Vertex kDefault;
      const auto* bytes =
          reinterpret_cast<const char*>(&kDefault) + kMeshLayout.members[attribute.member].offset;
      glVertexAttrib4fv(attribute.location, reinterpret_cast<const float*>(bytes));
      return 0;
    }
    glBindBuffer(GL_ARRAY_BUFFER, geometry.range.vertexBuffer);
    // Types other than float are normalized, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute.location, member.size, member.type, member.type != GL_FLOAT,
                          geometry.layout.stride, reinterpret_cast<const void*>(member.offset));
    // The divisor belongs to the location, so one that an earlier draw used for instance data
    // would still step per instance without this.
    glVertexAttribDivisor(attribute.location, 0);
    return 1u << attribute.location;
  }

  uint32_t BindInstanceInput(const Program::Attribute& attribute, size_t instances) const {
    const PropertyBlock::Value* value = Find(attribute.id);
    // A matrix takes one location for each column of four floats: width 16 gives 4 columns with
    // offsets 0, 16, 32 and 48 in a stride of 64 bytes. Widths of 1 to 4 give a single column.
    const int columns = std::max(attribute.width / 4, 1);
    // Without an array, all instances read the same constant, and the 0 returned makes
    // BindAttributes turn off any array left on at these locations.
    if (!value || !value->array) {
      const Vector4 shared = value ? value->vector : Vector4();
      for (int column = 0; column < columns; ++column)
        glVertexAttrib4fv(attribute.location + column, &shared.x);
      return 0;
    }
    const size_t stride = attribute.width * sizeof(float);
    // A draw that is not instanced still runs as one instance, so it needs the data of one
    // element.
    glBindBuffer(GL_ARRAY_BUFFER, value->array->Prepare(std::max<size_t>(instances, 1) * stride));
    for (int column = 0; column < columns; ++column) {
      glVertexAttribPointer(attribute.location + column, std::min(attribute.width, 4), GL_FLOAT, false,
                            stride, reinterpret_cast<const void*>(column * sizeof(Vector4)));
      glVertexAttribDivisor(attribute.location + column, 1);
    }
    // Four columns from location 3 give 0b1111 << 3, which is bits 3 to 6.
    return ((1u << columns) - 1) << attribute.location;
  }

  std::array<const PropertyBlock*, 4> mBlocks;
  Texture* mMainTexture;
  // This and the model are references, so an Inputs must not outlive the DrawPass that made it.
  RenderTexture& mTarget;
  const Matrix4& mModel;
};

// Alpha is left as coverage, so that what is drawn into a texture can be laid over something else.
void ApplyBlend(Shader::Blend blend) {
  using enum Shader::Blend;
  Switch(GL_BLEND, blend != Off);
  // GL_MAX ignores the blend factors, which is why no line below sets them for Max.
  glBlendEquation(blend == Max ? GL_MAX : GL_FUNC_ADD);
  // Alpha has a source factor of its own: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, the
  // true coverage, where GL_SRC_ALPHA would give 0.5.
  if (blend == Alpha)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == Premultiplied) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Add and Multiply keep the target's alpha as it is, with factors of zero and one.
  if (blend == Add) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  if (blend == Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
}

void ApplyDepth(const Shader::Pass& pass) {
  // Indexed by the value of the pass's depthTest, so the order must match that enum.
  static constexpr GLenum kTests[] = {GL_LEQUAL, GL_LESS, GL_EQUAL, GL_GEQUAL, GL_GREATER, GL_ALWAYS};
  Switch(GL_DEPTH_TEST, gState.usesDepth);
  glDepthFunc(kTests[static_cast<int>(pass.depthTest)]);
  glDepthMask(pass.writesDepth);
  // GL writes no depth while the depth test is off, whatever the mask says, so in that case the
  // copy stays true.
  if (gState.usesDepth && pass.writesDepth) gCopies.depthOf = 0;
}

void ApplyCull(Shader::Cull cull, const Matrix4& model) {
  Switch(GL_CULL_FACE, cull != Shader::Cull::Off);
  if (cull == Shader::Cull::Off) return;
  glCullFace(cull == Shader::Cull::Back ? GL_BACK : GL_FRONT);
  // A model that mirrors, such as a scale of (-1, 1, 1) with determinant -1, reverses the winding
  // on screen. Swapping the front face along with it keeps the same sides culled.
  const bool mirrors = glm::determinant(glm::mat3(model)) < 0;
  glFrontFace(mirrors ? GL_CCW : GL_CW);
}

void DrawPass(const Paint& paint, int index, const Geometry& geometry, const Matrix4& model, bool culls) {
  Program* const program = paint.shader->GetProgram(index, geometry.instances > 0);
  if (!program) return;
  RenderTexture& target = Target();
  const GLuint framebuffer = target.GetStorage().framebuffer;
  const Inputs inputs(paint, target, model);
  inputs.BindTextures(*program);
  glUseProgram(program->name);
  inputs.BindUniforms(*program);
  inputs.BindAttributes(*program, geometry);

  const Shader::Pass& pass = paint.shader->Passes()[index];
  // Bound just now, since BindTextures may have copied the target, which leaves the copy's
  // framebuffer bound and the scissor off.
  BindFramebuffer(framebuffer, gState.scissor);
  glViewport(0, 0, target.Width(), target.Height());
  ApplyBlend(pass.blend);
  ApplyDepth(pass);
  ApplyCull(culls ? pass.cull : Shader::Cull::Off, model);

  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.range.indexBuffer);
  // The offset is in bytes, so a firstIndex of 6 becomes 24. Zero instances means a plain draw,
  // which goes through the same call as one instance.
  glDrawElementsInstanced(geometry.mode, geometry.range.indexCount, GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(geometry.range.firstIndex * sizeof(uint32_t)),
                          std::max<size_t>(geometry.instances, 1));
  ++gCounters.draws;
}

void Draw(const Paint& paint, const Geometry& geometry, const Matrix4& model, bool culls = true) {
  // DrawPass and Inputs use the shader without testing it and rely on this check.
  if (!paint.shader || geometry.range.indexCount == 0) return;
  for (int pass = 0; pass < std::ssize(paint.shader->Passes()); ++pass) {
    if (paint.pass == pass || paint.pass == CommandBuffer::kAllPasses)
      DrawPass(paint, pass, geometry, model, culls);
  }
}

Geometry GeometryOf(Mesh& mesh, int submesh, size_t instances) {
  return {mesh.Prepare(submesh), kMeshLayout,
          GLenum(mesh.topology == Topology::Lines ? GL_LINES : GL_TRIANGLES), instances};
}

}  // namespace

State& Current() { return gState; }
Graphics::Statistics& Counters() { return gCounters; }
RenderTexture& Target() { return gState.target ? *gState.target : *Graphics::ScreenTarget(); }

SavedState::~SavedState() {
  gState = std::move(mBefore);
  // The list is emptied before the first message is logged, so an error reported during logging
  // waits for the next SavedState instead of changing the list under the loop. The state is
  // already restored by then.
  for (std::string& error : std::exchange(gErrors, {})) Log::Error(std::move(error));
}

void ReportLater(std::string error) { gErrors.push_back(std::move(error)); }

PropertyId ModelId() {
  static const PropertyId kId = "_Model";
  return kId;
}

void DrawMesh(const Paint& paint, Mesh& mesh, int submesh, const Matrix4& model) {
  Draw(paint, GeometryOf(mesh, submesh, 0), model);
}

// The count has to be above 0, because a Geometry with 0 instances counts as a draw that is not
// instanced and gets the other program.
void DrawInstances(const Paint& paint, Mesh& mesh, int submesh, size_t count) {
  Draw(paint, GeometryOf(mesh, submesh, count), Matrix4(1));
}

void DrawTriangles(const Paint& paint, std::span<const BatchVertex> vertices,
                   std::span<const uint32_t> indices) {
  // Needed before the uploads, as the stream buffers get their names in MakeObjects.
  Graphics::Start();
  // Each call replaces the contents of the same two buffers. GL still draws earlier calls from the
  // data they were issued with, so nothing has to wait.
  Upload(GL_ARRAY_BUFFER, gObjects.streamVertices, std::as_bytes(vertices));
  Upload(GL_ELEMENT_ARRAY_BUFFER, gObjects.streamIndices, std::as_bytes(indices));
  Draw(paint, {{gObjects.streamVertices, gObjects.streamIndices, 0, indices.size()}, kBatchLayout},
       Matrix4(1));
}

void DrawFullScreen(const Paint& paint) {
  Graphics::Start();
  // With identity matrices the triangle's corners are already clip coordinates. The scoped values
  // put the caller's matrices and depth setting back on return, and culling is off so that no
  // pass's cull mode can drop the triangle.
  const ScopedValue view(gState.view, Matrix4(1));
  const ScopedValue projection(gState.projection, Matrix4(1));
  const ScopedValue depth(gState.usesDepth, false);
  Draw(paint, {gObjects.fullScreen, kBatchLayout}, Matrix4(1), false);
}

void Clear(RenderTexture& target, bool depth, bool color, Color background) {
  BindFramebuffer(target.GetStorage().framebuffer);
  glClearColor(background.r, background.g, background.b, background.a);
  // glClear obeys the depth mask, which the last pass may have left off; depth would then stay
  // uncleared.
  glDepthMask(true);
  glClear((depth ? GL_DEPTH_BUFFER_BIT : 0) | (color ? GL_COLOR_BUFFER_BIT : 0));
  gCopies.depthOf = 0;
}

void Copy(RenderTexture& source, PixelArea from, RenderTexture& destination, PixelArea to) {
  // GLES 3 makes it an error to blit a buffer onto itself, so a copy within one texture does
  // nothing.
  if (&source != &destination)
    CopyBits(source, from, destination.GetStorage().framebuffer, to, GL_COLOR_BUFFER_BIT);
}

void Present(RenderTexture& screen, PixelArea area) {
  Graphics::Start();
  // An area that starts at 0, 0 is taken to fill the window, so there is no border to blacken.
  if (area.x > 0 || area.y > 0) {
    BindFramebuffer(0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  CopyBits(screen, screen.Area(), 0, area, GL_COLOR_BUFFER_BIT);
  Window::SwapBuffers();
}

void LimitFramesInFlight() {
  static GLsync previous = nullptr;
  if (!gStarted) return;
  // Each call leaves a fence behind its own frame and waits for the one that the call before left,
  // so the first call does not wait and at most two frames are pending. The flush bit makes sure
  // that the awaited fence has reached the driver; without it the wait might not end.
  const GLsync current = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (previous) {
    glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(previous);
  }
  previous = current;
}

void BeginGroup(const std::string& label) {
  constexpr GLenum kFromApplication = 0x824A;
  Graphics::Start();
  // A length of -1 tells GL that the label ends with a null character. The pointer is tested after
  // Start, which is what fills it in.
  if (gObjects.pushGroup) gObjects.pushGroup(kFromApplication, 0, -1, label.c_str());
}

void EndGroup() {
  if (gObjects.popGroup) gObjects.popGroup();
}

unsigned NewTexture() {
  Graphics::Start();
  GLuint texture;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  ++gCounters.texturesMade;
  ++gCounters.liveObjects;
  return texture;
}

void Upload(unsigned bindingPoint, unsigned buffer, std::span<const std::byte> data) {
  glBindBuffer(bindingPoint, buffer);
  glBufferData(bindingPoint, data.size(), data.data(), GL_DYNAMIC_DRAW);
  gCounters.uploadedBytes += data.size();
}

}  // namespace Engine::Device

namespace Engine {

// Can be called any number of times. The order matters: the context must exist before MakeObjects
// and FindGroupFunctions call GL.
void Graphics::Start() {
  if (Device::gStarted) return;
  Window::MakeContext();
  Device::MakeObjects();
  Device::FindGroupFunctions();
  Device::gStarted = true;
}

bool Graphics::IsStarted() { return Device::gStarted; }

}  // namespace Engine
