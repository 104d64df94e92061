/*
 * Forwards script calls to the instancing manager. An entity setter looks up the render's group,
 * then the entity's handle, and hands the values to that handle; the material setters stop at the
 * group and go to its configuration's material. Nothing is cached between calls, so a call sees
 * the renders and entities as they are at that moment. A failed lookup comes back from the helpers
 * as null, and the setters then do nothing.
 */
#include "render/gpuinst/XGPUInstLuaBridge.h"

#include "core/log/XLog.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

void LogError(std::string_view message) { XLog::LogError("GPUInst Error: ", message); }

// Throws where the other helpers log, since without a manager no render id can be looked up.
XGPUInstManager& Manager() {
  if (!XGPUInstManager::Instance()) throw InvalidOperationError("XGPUInstManager 未初始化");
  return *XGPUInstManager::Instance();
}

GPUInstGroup* FindRender(int renderId) {
  GPUInstGroup* group = Manager().GetGPUInst(renderId);
  if (!group) LogError(fmt::format("not found render [{0}]", renderId));
  return group;
}

// Logs one line for a miss, since an unknown render returns before the entity is looked for. The
// container index is not examined here, and goes on to the handle as the script gave it.
EntityHandle* FindEntity(int renderId, int eid) {
  const GPUInstGroup* group = FindRender(renderId);
  if (!group) return nullptr;
  EntityHandle* handle = group->GetEntityHandle(eid);
  if (!handle) LogError(fmt::format("not found entity [{0}]", eid));
  return handle;
}

Material* FindMaterial(int renderId) {
  const GPUInstGroup* group = FindRender(renderId);
  return group ? &*group->Config->material : nullptr;
}

}  // namespace

void XGPUInstLuaBridge::RegRender(int renderId, XGPUInstManager::RenderCallback callback) {
  Manager().InitGPUInst(renderId, std::move(callback));
}

void XGPUInstLuaBridge::UnRegRender(int renderId) {
  // Tested first, because Manager() throws and a script may unregister after the manager is gone.
  if (XGPUInstManager::Instance()) Manager().UninitGPUInst(renderId);
}

int XGPUInstLuaBridge::Create(int renderId) {
  GPUInstGroup* group = FindRender(renderId);
  // An id has to be returned, so a missing render ends in an exception here, after FindRender has
  // logged it.
  if (!group) throw InvalidOperationError(fmt::format("renderId [{0}] not init", renderId));
  return group->Create();
}

void XGPUInstLuaBridge::Remove(int renderId, int eid) {
  if (GPUInstGroup* group = FindRender(renderId)) group->Remove(eid);
}

void XGPUInstLuaBridge::SetSprite(int renderId, int propIndex, int eid, const std::string& sprite) {
  if (EntityHandle* handle = FindEntity(renderId, eid)) handle->SetSprite(eid, propIndex, sprite);
}

void XGPUInstLuaBridge::SetPos(int renderId, int propIndex, int eid, float x, float y, float z) {
  if (EntityHandle* handle = FindEntity(renderId, eid)) handle->SetPosition(eid, propIndex, {x, y, z});
}

void XGPUInstLuaBridge::SetRot(int renderId, int propIndex, int eid, float x, float y, float z, float w) {
  // Scripts give w last and the constructor takes it first: 0, 0, 0, 1 becomes Quaternion(1, 0, 0,
  // 0), which is no rotation.
  if (EntityHandle* handle = FindEntity(renderId, eid))
    handle->SetRotation(eid, propIndex, Quaternion(w, x, y, z));
}

void XGPUInstLuaBridge::SetRotEuler(int renderId, int propIndex, int eid, float x, float y, float z) {
  if (EntityHandle* handle = FindEntity(renderId, eid))
    handle->SetRotation(eid, propIndex, FromEuler({x, y, z}));
}

void XGPUInstLuaBridge::SetScale(int renderId, int propIndex, int eid, float x, float y, float z) {
  if (EntityHandle* handle = FindEntity(renderId, eid)) handle->SetScale(eid, propIndex, {x, y, z});
}

void XGPUInstLuaBridge::SetUniformScale(int renderId, int propIndex, int eid, float scale) {
  SetScale(renderId, propIndex, eid, scale, scale, scale);
}

void XGPUInstLuaBridge::SetTransform(int renderId, int propIndex, int eid, Vector3 pos, Quaternion rot,
                                     Vector3 scale) {
  // Sets all three parts after one lookup, where SetPos, SetRot and SetScale would need three.
  if (EntityHandle* handle = FindEntity(renderId, eid)) handle->SetTransform(eid, propIndex, pos, rot, scale);
}

void XGPUInstLuaBridge::SetFloat(int renderId, int propIndex, int eid, float value) {
  if (EntityHandle* handle = FindEntity(renderId, eid)) handle->SetFloat(eid, propIndex, value);
}

void XGPUInstLuaBridge::SetUniformVector4(int renderId, int propIndex, int eid, float v4) {
  SetVector4(renderId, propIndex, eid, v4, v4, v4, v4);
}

void XGPUInstLuaBridge::SetVector4(int renderId, int propIndex, int eid, float x, float y, float z, float w) {
  if (EntityHandle* handle = FindEntity(renderId, eid)) handle->SetVector4(eid, propIndex, {x, y, z, w});
}

// Works on the whole render, so it takes no entity id. The shader property is given by its number,
// not by its name.
void XGPUInstLuaBridge::SetMatFloat(int renderId, int nameId, float value) {
  if (Material* material = FindMaterial(renderId)) material->SetFloat(nameId, value);
}

void XGPUInstLuaBridge::SetMatVec4(int renderId, int nameId, float x, float y, float z, float w) {
  if (Material* material = FindMaterial(renderId)) material->SetVector(nameId, {x, y, z, w});
}

void XGPUInstLuaBridge::SetMatMatrix(int renderId, int nameId, const Matrix4& matrix) {
  if (Material* material = FindMaterial(renderId)) material->SetMatrix(nameId, matrix);
}

void XGPUInstLuaBridge::SetMatBuffer(int renderId, int nameId, const Handle<DataBuffer>& buffer) {
  if (Material* material = FindMaterial(renderId)) material->SetBuffer(nameId, buffer);
}

void XGPUInstLuaBridge::SetMatTexture(int renderId, int nameId, const Handle<Texture>& texture) {
  if (Material* material = FindMaterial(renderId)) material->SetTexture(nameId, texture);
}

void XGPUInstLuaBridge::Describe(Class<XGPUInstLuaBridge>& c) {
  // Scripts find the class and its methods by these strings. A C++ method can be renamed while its
  // string stays, but a changed string breaks the scripts that call it.
  c.Publish("XFrameWork.XGPUInstLuaBridge");
  c.Method<&RegRender>("RegRender");
  c.Method<&UnRegRender>("UnRegRender");
  c.Method<&Create>("Create");
  c.Method<&Remove>("Remove");
  c.Method<&SetSprite>("SetSprite");
  c.Method<&SetPos>("SetPos");
  c.Method<&SetRot>("SetRot");
  c.Method<&SetRotEuler>("SetRotEuler");
  c.Method<&SetScale>("SetScale");
  c.Method<&SetUniformScale>("SetUniformScale");
  c.Method<&SetTransform>("SetTransform");
  c.Method<&SetFloat>("SetFloat");
  c.Method<&SetUniformVector4>("SetUniformVector4");
  c.Method<&SetVector4>("SetVector4");
  c.Method<&SetMatFloat>("SetMatFloat");
  c.Method<&SetMatVec4>("SetMatVec4");
  c.Method<&SetMatMatrix>("SetMatMatrix");
  c.Method<&SetMatBuffer>("SetMatBuffer");
  c.Method<&SetMatTexture>("SetMatTexture");
}
ENGINE_CLASS(XGPUInstLuaBridge);

}  // namespace XFrameWork
