#pragma once

#include "render/gpuinst/EntityComponents.h"

namespace XFrameWork {

class GPUInstWorld;

// Reads and writes the entities of one world. Ask the group for it before every change, since a removal can
// move an entity to another world. `propIndex` comes from the group's PropToIndex; one that names no
// container of the value's type is an ArgumentError. An entity that is not in the world is logged, and reads
// as zero or as the identity.
class EntityHandle {
 public:
  explicit EntityHandle(GPUInstWorld& world) : mWorld(world) {}

  Engine::Vector3 GetPosition(int eid, int propIndex) const;
  Engine::Vector3 GetScale(int eid, int propIndex) const;
  Engine::Quaternion GetRotation(int eid, int propIndex) const;

  void SetPosition(int eid, int propIndex, Engine::Vector3 pos);
  void SetScale(int eid, int propIndex, Engine::Vector3 scale);
  void SetRotation(int eid, int propIndex, Engine::Quaternion rotation);
  void SetTransform(int eid, int propIndex, Engine::Vector3 pos, Engine::Quaternion rot,
                    Engine::Vector3 scale);
  // Throws for a render without an atlas. An unknown name is logged, and leaves the sprite as it was.
  void SetSprite(int eid, int propIndex, const std::string& name);
  void SetFloat(int eid, int propIndex, float value);
  // Also for a colour.
  void SetVector4(int eid, int propIndex, Engine::Vector4 value);

 private:
  // Both are null for an entity that is not in the world. The second marks the container and
  // the world as dirty.
  const TransformComponent* FindTransform(int eid, int propIndex) const;
  template <class T>
  T* Edit(int eid, int propIndex);

  GPUInstWorld& mWorld;
};

}  // namespace XFrameWork
