#pragma once

#include <optional>

#include "render/gpuinst/XGPUInstAtlas.h"

namespace XFrameWork {

struct Entity {
  int eid = 0;
};

struct TransformComponent {
  // The world matrix has to be worked out again.
  bool dirty = true;
  Engine::Vector3 scale{1};
  Engine::Vector3 position;
  Engine::Quaternion rotation;
  // The sprite's size, which multiplies `scale`.
  Engine::Vector3 systemScale{1};
};

struct SpriteComponent {
  // The corners have to be copied out.
  bool dirty = true;
  // A copy, since the atlas goes when its bundle does.
  std::optional<SpriteCorners> uvs;
  Engine::Vector3 quadScale{1};
};

struct TransformHandler {
  static void SetPosition(TransformComponent& component, Engine::Vector3 pos) {
    component.position = pos;
    component.dirty = true;
  }
  static void SetScale(TransformComponent& component, Engine::Vector3 scale) {
    component.scale = scale;
    component.dirty = true;
  }
  static void SetRotation(TransformComponent& component, Engine::Quaternion rotation) {
    component.rotation = rotation;
    component.dirty = true;
  }
  static void SetTransform(TransformComponent& component, Engine::Vector3 pos, Engine::Quaternion rot,
                           Engine::Vector3 scale) {
    SetPosition(component, pos);
    SetRotation(component, rot);
    SetScale(component, scale);
  }
};

}  // namespace XFrameWork
