#pragma once

#include "render/gpuinst/XGPUInstManager.h"

namespace XFrameWork {

// GPU instancing for scripts, by render id, container index and entity id. It never starts the manager, and
// all but UnRegRender throw without one. A render or an entity that is not there is logged.
class XGPUInstLuaBridge {
 public:
  static void RegRender(int renderId, XGPUInstManager::RenderCallback callback);
  static void UnRegRender(int renderId);

  // Throws for a render that is not built.
  static int Create(int renderId);
  static void Remove(int renderId, int eid);

  static void SetSprite(int renderId, int propIndex, int eid, const std::string& sprite);
  static void SetPos(int renderId, int propIndex, int eid, float x, float y, float z);
  static void SetRot(int renderId, int propIndex, int eid, float x, float y, float z, float w);
  static void SetRotEuler(int renderId, int propIndex, int eid, float x, float y, float z);
  static void SetScale(int renderId, int propIndex, int eid, float x, float y, float z);
  static void SetUniformScale(int renderId, int propIndex, int eid, float scale);
  static void SetTransform(int renderId, int propIndex, int eid, Engine::Vector3 pos, Engine::Quaternion rot,
                           Engine::Vector3 scale);
  static void SetFloat(int renderId, int propIndex, int eid, float value);
  static void SetUniformVector4(int renderId, int propIndex, int eid, float v4);
  static void SetVector4(int renderId, int propIndex, int eid, float x, float y, float z, float w);

  // These change the configuration's material itself, for all who use it.
  static void SetMatFloat(int renderId, int nameId, float value);
  static void SetMatVec4(int renderId, int nameId, float x, float y, float z, float w);
  static void SetMatMatrix(int renderId, int nameId, const Engine::Matrix4& matrix);
  static void SetMatBuffer(int renderId, int nameId, const Engine::Handle<Engine::DataBuffer>& buffer);
  static void SetMatTexture(int renderId, int nameId, const Engine::Handle<Engine::Texture>& texture);

  static void Describe(Engine::Class<XGPUInstLuaBridge>& c);
};

}  // namespace XFrameWork
