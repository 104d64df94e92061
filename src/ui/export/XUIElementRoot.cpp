/*
 * Registers the records of the window export, and the component that carries them, with the
 * engine's class system. Each Describe binds C++ members to the names they go by outside C++, so
 * renaming a member alone leaves its outside name as it was. ENGINE_CLASS then enters the
 * described type.
 */
#include "ui/export/XUIElementRoot.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XUIVarData::Describe(Class<XUIVarData>& c) {
  c.Publish("XFrameWork.XUIVarData");
  c.Constructor<>();
  c.Field<&XUIVarData::name>("name");
  c.Field<&XUIVarData::objValue>("objValue");
}
ENGINE_CLASS(XUIVarData);

void XUISubData::Describe(Class<XUISubData>& c) {
  c.Publish("XFrameWork.XUISubData");
  c.Constructor<>();
  c.Field<&XUISubData::name>("name");
  c.Field<&XUISubData::folder>("folder");
  c.Field<&XUISubData::objValue>("objValue");
}
ENGINE_CLASS(XUISubData);

// Unlike the two records above, this one gets no published name and no constructor; its fields are
// marked Stored instead.
void XUISubVarData::Describe(Class<XUISubVarData>& c) {
  c.Field<&XUISubVarData::name>("name", Stored);
  c.Field<&XUISubVarData::objValue>("objValue", Stored);
}
ENGINE_CLASS(XUISubVarData);

void XUIElementRoot::Describe(Class<XUIElementRoot, Component>& c) {
  c.Publish("XFrameWork.XUIElementRoot");
  c.Field<&XUIElementRoot::isFullUI>("isFullUI");
  c.Field<&XUIElementRoot::varDatas>("varDatas");
  c.Field<&XUIElementRoot::subDatas>("subDatas");
  c.Field<&XUIElementRoot::atlas>("atlas");
  c.Method<&XUIElementRoot::GetVarArray>("GetVarArray");
  c.Method<&XUIElementRoot::GetSubArray>("GetSubArray");
  c.Method<&XUIElementRoot::GetAtlasList>("GetAtlasList");
}
ENGINE_CLASS(XUIElementRoot);

}  // namespace XFrameWork
