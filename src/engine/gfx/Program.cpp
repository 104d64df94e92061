/*
 * Builds one variant of a shader's pass into a GL program and lists the inputs that GL reports as
 * active in it. Both stages are put together from shared preludes and the pass's own code,
 * compiled and linked, and then asked for their uniforms, attributes and blocks. Samplers and
 * blocks get fixed binding points at that time, so their place in the lists is the place to bind
 * to. Each uniform remembers what it last sent, and skips a GL call that would send the same
 * again. Its setters write to the program in use, so this one must be current when they run.
 */
#include "engine/gfx/Program.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/gfx/Device.h"

namespace Engine {
namespace {

// The x of _SceneFogParams picks the fog: 0 is none, 1 linear, 2 exponential, and others
// exponential squared. Linear fog from 10 to 30 leaves a point at distance 15 with (30 - 15) / 20
// = 0.75 of its own colour. GroundAt treats a depth of exactly 1 as nothing drawn, and then
// returns where the ray crosses y = 0, if it does: from y = 2 to y = -6 that is 2 / 8, a quarter
// of the way.
constexpr std::string_view kPrelude = R"(
precision highp float;
precision highp int;
uniform mat4 _View, _Projection, _ViewProjection, _ScreenToWorld;
uniform vec4 _TargetSize, _SceneFogColor, _SceneFogParams;
uniform vec3 _CameraPosition, _LightDirection, _LightColor, _AmbientSky, _AmbientEquator, _AmbientGround;
uniform float _Time;
VARYING vec2 vUV;
VARYING vec4 vColor;
VARYING vec3 vWorld;
vec3 Ambient(vec3 normal) {
  return mix(_AmbientEquator, normal.y > 0.0 ? _AmbientSky : _AmbientGround, abs(normal.y));
}
vec3 WithFog(vec3 color, vec3 world) {
  vec4 fog = _SceneFogParams;
  if (fog.x == 0.0) return color;
  float away = distance(world, _CameraPosition), thick = fog.y * away;
  float clear = fog.x == 1.0 ? (fog.w - away) / max(fog.w - fog.z, 1e-4) : exp(fog.x == 2.0 ? -thick : -thick * thick);
  return mix(_SceneFogColor.rgb, color, clamp(clear, 0.0, 1.0));
}
vec3 WorldAt(vec2 screenUV, float depth) {
  vec4 world = _ScreenToWorld * vec4(vec3(screenUV, depth) * 2.0 - 1.0, 1.0);
  return world.xyz / world.w;
}
vec3 GroundAt(vec2 screenUV, float depth) {
  vec3 near = WorldAt(screenUV, 0.0), seen = WorldAt(screenUV, depth);
  return depth == 1.0 && near.y * seen.y < 0.0 ? mix(near, seen, near.y / (near.y - seen.y)) : seen;
}
)";

// With INSTANCED defined, _Model is a vertex input and shows up among the attributes; without it,
// it is a uniform with the role Model. Shader code that uses ToWorld and ToClip works in both
// cases.
constexpr std::string_view kVertexPrelude = R"(
#ifdef INSTANCED
#define PER_INSTANCE in
#else
#define PER_INSTANCE uniform
#endif
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
in vec4 aUV0;
in vec4 aUV1;
in vec4 aUV2;
in vec4 aTangent;
PER_INSTANCE mat4 _Model;
vec3 ToWorld(vec3 local) { return (_Model * vec4(local, 1.0)).xyz; }
vec4 ToClip(vec3 local) { return _ViewProjection * (_Model * vec4(local, 1.0)); }
)";

// The product runs from 0 to 1 across the target only while _TargetSize.zw holds one over its
// width and height.
constexpr std::string_view kFragmentPrelude = R"(
out vec4 fragColor;
vec2 ScreenUV() { return gl_FragCoord.xy * _TargetSize.zw; }
)";

// Stands in for a pass without vertex code, so a fragment shader alone can rely on vUV, vColor and
// vWorld being filled in.
constexpr std::string_view kPlainVertex = R"(
uniform vec4 _MainTex_ST;
void main() {
  vUV = aUV0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor = aColor;
  vWorld = ToWorld(aPosition);
  gl_Position = _ViewProjection * vec4(vWorld, 1.0);
}
)";

// GL cuts longer names and messages to this size and still ends them with a zero.
constexpr size_t kMaxText = 2048;

// The driver's lines begin with "0:" and the line's number.
[[noreturn]] void ThrowCompilerMessages(std::string_view messages) {
  throw FormatError(std::string(Trim(ReplaceAll(Concat('\n', messages), "\n0:", "\nline "))));
}

void AttachStage(GLuint program, GLenum stage, const std::string& code) {
  const GLuint shader = glCreateShader(stage);
  // GL keeps an attached shader until its program lets go of it, so this is right after success
  // too. After a failed compile it frees the shader at once.
  const ScopeExit release([&] { glDeleteShader(shader); });
  const char* text = code.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char messages[kMaxText] = "";
    glGetShaderInfoLog(shader, kMaxText, nullptr, messages);
    ThrowCompilerMessages(messages);
  }
  glAttachShader(program, shader);
}

int Query(GLuint program, GLenum what) {
  GLint value = 0;
  glGetProgramiv(program, what, &value);
  return value;
}

void Link(GLuint program) {
  glLinkProgram(program);
  if (Query(program, GL_LINK_STATUS)) return;
  char messages[kMaxText] = "";
  glGetProgramInfoLog(program, kMaxText, nullptr, messages);
  ThrowCompilerMessages(messages);
}

// Finds who supplies a uniform and under which id. "_MainTex_TexelSize" gives TexelSize with
// "_MainTex", while "_MainTex_ST" keeps its whole name, since it is a property that can be set.
// The returned view points into the argument, or is the argument itself, so it must be turned into
// a PropertyId while that text lives.
std::pair<Program::Role, std::string_view> RoleOf(std::string_view name) {
  using enum Program::Role;
  static constexpr std::pair<std::string_view, Program::Role> kSupplied[] = {
      {"_Model", Model},
      {"_ViewProjection", ViewProjection},
      {"_View", View},
      {"_Projection", Projection},
      {"_CameraPosition", CameraPosition},
      {"_ScreenToWorld", ScreenToWorld},
      {"_TargetSize", TargetSize},
      {"_Time", Time}};
  for (const auto& [supplied, role] : kSupplied) {
    if (name == supplied) return {role, name};
  }
  constexpr std::string_view kTexelSize = "_TexelSize";
  if (name.ends_with(kTexelSize)) return {TexelSize, name.substr(0, name.size() - kTexelSize.size())};
  return {name.ends_with("_ST") ? TextureTransform : Property, name};
}

// Types other than a float and a 4x4 matrix count as 4 floats, the size of a Vector4 in an array.
int WidthOf(GLenum type) { return type == GL_FLOAT ? 1 : type == GL_FLOAT_MAT4 ? 16 : 4; }

}  // namespace

Program::Program(std::string_view defines, std::string_view common, const Shader::Pass& pass) {
  Graphics::Start();
  ++Device::Counters().programsCompiled;
  GLuint program = glCreateProgram();
  // The destructor does not run when a constructor throws, so this guard frees the program after a
  // failed compile or link. On success the exchange below leaves it 0, which glDeleteProgram
  // ignores.
  const ScopeExit releaseUnlessTaken([&] { glDeleteProgram(program); });

  // GLSL wants #version before all else. The defines come next so that the preludes and the pass
  // can test them, as the vertex prelude does with INSTANCED.
  const std::string head = Concat("#version 300 es\n", defines);
  const std::string_view vertex = pass.vertex.empty() ? kPlainVertex : pass.vertex;
  // The define of VARYING has no newline of its own; the one that kPrelude starts with ends it.
  // The same prelude thus declares outputs here and inputs in the fragment stage, and the two
  // always match.
  AttachStage(program, GL_VERTEX_SHADER,
              Concat(head, "#define VARYING out", kPrelude, kVertexPrelude, common, vertex));
  AttachStage(program, GL_FRAGMENT_SHADER,
              Concat(head, "#define VARYING in", kPrelude, kFragmentPrelude, common, pass.fragment));
  Link(program);

  name = std::exchange(program, 0);
  ++Device::Counters().liveObjects;
  FindUniforms();
  FindAttributes();
  FindBlocks();
}

Program::~Program() {
  glDeleteProgram(name);
  --Device::Counters().liveObjects;
}

void Program::FindUniforms() {
  // glUniform1i below writes to the current program, so this one has to be current first.
  glUseProgram(name);
  for (int index = 0, total = Query(name, GL_ACTIVE_UNIFORMS); index < total; ++index) {
    char text[kMaxText];
    GLint count;
    GLenum type;
    glGetActiveUniform(name, index, kMaxText, nullptr, &count, &type, text);
    const int location = glGetUniformLocation(name, text);
    // Members of blocks have none.
    if (location < 0) continue;

    // GL reports an array by its first element, so "_Weights[0]" is cut to "_Weights". A name
    // without a bracket stays whole, because find then returns npos.
    const auto [role, property] = RoleOf(std::string_view(text).substr(0, std::string_view(text).find('[')));
    if (type == GL_SAMPLER_2D) {
      // A sampler's texture unit is its place in the list: the first reads unit 0, the next unit
      // 1. The count must be read before the name is added.
      glUniform1i(location, static_cast<int>(samplers.size()));
      samplers.emplace_back(property);
    } else {
      uniforms.push_back({property, role, location, type, count});
    }
  }
}

void Program::FindAttributes() {
  for (int index = 0, total = Query(name, GL_ACTIVE_ATTRIBUTES); index < total; ++index) {
    char text[kMaxText];
    GLint count;
    GLenum type;
    glGetActiveAttrib(name, index, kMaxText, nullptr, &count, &type, text);
    const int location = glGetAttribLocation(name, text);
    // Built-in inputs such as gl_VertexID are listed as active but have no location.
    if (location < 0) continue;
    const auto member = std::ranges::find(kVertexMembers, std::string_view(text));
    // "aUV0" gets 2, its index in kVertexMembers. A name not in that table, such as _Model, gets
    // -1 and is fed per instance.
    const int place = member == kVertexMembers.end() ? -1 : static_cast<int>(member - kVertexMembers.begin());
    attributes.push_back({text, location, place, WidthOf(type)});
  }
}

void Program::FindBlocks() {
  for (int index = 0, total = Query(name, GL_ACTIVE_UNIFORM_BLOCKS); index < total; ++index) {
    char text[kMaxText];
    GLint bytes;
    glGetActiveUniformBlockName(name, index, kMaxText, nullptr, text);
    glGetActiveUniformBlockiv(name, index, GL_UNIFORM_BLOCK_DATA_SIZE, &bytes);
    // The binding point equals the block's index, which is also its place in `blocks`, as none is
    // skipped.
    glUniformBlockBinding(name, index, index);
    blocks.push_back({text, static_cast<size_t>(bytes)});
  }
}

// A single matrix counts too, because a PropertyBlock stores a matrix as an array of 16 floats.
bool Program::Uniform::TakesArray() const {
  return type == GL_FLOAT_MAT4 || (count > 1 && (type == GL_FLOAT || type == GL_FLOAT_VEC4));
}

void Program::Uniform::Set(Vector4 value) {
  // GL keeps uniform values in the program, even while another is in use, so an equal value needs
  // no new call.
  if (std::exchange(lastVector, value) == value) return;
  switch (type) {
    case GL_FLOAT: return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2: return glUniform2fv(location, 1, &value.x);
    case GL_FLOAT_VEC3: return glUniform3fv(location, 1, &value.x);
    case GL_FLOAT_VEC4: return glUniform4fv(location, 1, &value.x);
    case GL_INT:
    case GL_BOOL: return glUniform1i(location, ToInt(value.x));
  }
}

void Program::Uniform::Set(const Matrix4& value) {
  if (std::exchange(lastMatrix, value) != value)
    glUniformMatrix4fv(location, 1, false, glm::value_ptr(value));
}

void Program::Uniform::Set(const FloatArray* array) {
  // No array counts as stamp 0. As lastStamp starts at UINT64_MAX, even a first call without an
  // array goes through, and a matrix then gets the identity instead of GL's zeros.
  const uint64_t stamp = array ? array->Stamp() : 0;
  if (std::exchange(lastStamp, stamp) == stamp) return;

  static std::vector<float> values;
  values.clear();
  if (array) values.assign(array->Values().begin(), array->Values().end());
  const bool isMatrix = type == GL_FLOAT_MAT4;
  // Fills up to the size GL will read, so that it never reads past the end. In a matrix, places 0,
  // 5, 10 and 15 of each 16 are the diagonal and get 1. With 16 floats for two matrices, places
  // 16, 21, 26 and 31 become 1 and the rest 0. Surplus values stay in the buffer but are not sent,
  // as count limits the upload.
  while (std::ssize(values) < count * WidthOf(type))
    values.push_back(isMatrix && values.size() % 16 % 5 == 0);

  if (isMatrix) return glUniformMatrix4fv(location, count, false, values.data());
  (type == GL_FLOAT ? glUniform1fv : glUniform4fv)(location, count, values.data());
}

}  // namespace Engine
