#pragma once

#include "engine/gfx/RenderContext.h"
#include "render/gpuinst/XGPUInstAtlas.h"

namespace XFrameWork {

enum class GPUInstPropType { FLOAT, MATRIX, VECTOR4, COLOR };
enum class GPUInstCapacity { C128, C256, C512 };

constexpr int EntriesOf(GPUInstCapacity capacity) { return 128 << static_cast<int>(capacity); }

// A further value for each instance. Its name is that of the shader's input, and of the container.
struct XGPUInstProp {
  static void Describe(Engine::Class<XGPUInstProp>& c);

  std::string pname;
  GPUInstPropType type = GPUInstPropType::FLOAT;
};

// One render: a kind of object of which many copies are drawn at once.
class XGPUInstConfig final : public Engine::Asset {
 public:
  // A FormatError when it is not the configuration of that render, or a size is out of range.
  void Check(uint32_t expectedRenderId) const;

  static void Describe(Engine::Class<XGPUInstConfig, Engine::Asset>& c);

  Engine::Handle<Engine::Mesh> mesh;
  // Added to `renderPassEvent`.
  int order = 0;
  uint32_t renderId = 0;
  // Entities in one world, and so in one draw.
  int batchSize = Engine::CommandBuffer::kMaxInstances;
  Engine::LayerMask layer = 1;
  Engine::Handle<Engine::Material> material;
  // With one, every entity has a sprite.
  Engine::Handle<XGPUInstAtlas> atlas;
  std::vector<XGPUInstProp> propArray;
  GPUInstCapacity initCapacity = GPUInstCapacity::C128;
  int renderPassEvent = Engine::PassEvent::kBeforeOpaque;
};

}  // namespace XFrameWork
