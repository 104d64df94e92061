#pragma once

#include "engine/gfx/Shader.h"

namespace Engine {

// One compiled variant of a shader's pass, and the inputs that it reads.
class Program {
 public:
  // What the engine supplies in place of a property.
  enum class Role {
    Property,
    Model,
    ViewProjection,
    View,
    Projection,
    CameraPosition,
    ScreenToWorld,
    TargetSize,
    Time,
    // "<texture>_TexelSize"; the uniform's id is the texture's.
    TexelSize,
    // "<texture>_ST", a property whose default is no change.
    TextureTransform,
  };

  struct Uniform {
    void Set(Vector4 value);
    void Set(const Matrix4& value);
    // What the array lacks is zero, or the identity.
    void Set(const FloatArray* array);
    bool TakesArray() const;

    PropertyId id;
    Role role;
    int location;
    unsigned type;
    int count;
    // What GL holds, which is zero at first.
    Vector4 lastVector;
    Matrix4 lastMatrix{0};
    uint64_t lastStamp = UINT64_MAX;
  };

  struct Attribute {
    PropertyId id;
    int location;
    // Its place in kVertexMembers, or -1 for an input of each instance.
    int member;
    // Floats in an element of the array that feeds it: 1, 4 or 16.
    int width;
  };

  struct UniformBlock {
    PropertyId id;
    size_t bytes;
  };

  static constexpr std::array<std::string_view, 7> kVertexMembers{"aPosition", "aColor",  "aUV0",    "aUV1",
                                                                  "aUV2",      "aNormal", "aTangent"};

  // A FormatError holds the compiler's messages.
  Program(std::string_view defines, std::string_view common, const Shader::Pass& pass);
  Program(const Program&) = delete;
  ~Program();

  unsigned name = 0;
  std::vector<Uniform> uniforms;
  std::vector<Attribute> attributes;
  // Both are in the order of their binding points.
  std::vector<PropertyId> samplers;
  std::vector<UniformBlock> blocks;

 private:
  void FindUniforms();
  void FindAttributes();
  void FindBlocks();
};

}  // namespace Engine
