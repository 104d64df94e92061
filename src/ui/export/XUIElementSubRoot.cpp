/*
 * Registers the two components that hold the export's settings, one for a sub-panel's root and one
 * for a single node. They share no base class beyond Component, so the settings that both have are
 * listed twice, and a change to one list does not reach the other.
 */
#include "ui/export/XUIElementSubRoot.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XUIElementSubRoot::Describe(Class<XUIElementSubRoot, Component>& c) {
  using Self = XUIElementSubRoot;
  c.Publish("XFrameWork.XUIElementSubRoot");
  // Only a sub-panel's root has this setting, mFolderName and the variable list.
  c.Field<&Self::mIsSplitSubLua>("mIsSplitSubLua");
  c.Field<&Self::mUseObjName>("mUseObjName");
  c.Field<&Self::mName>("mName");
  c.Field<&Self::mFolderName>("mFolderName");
  c.Field<&Self::mDesc>("mDesc");
  c.Field<&Self::mComp>("mComp");
  c.Field<&Self::mOutputClipBoard>("mOutputClipBoard");
  c.Field<&Self::mIsNewAdd>("mIsNewAdd");
  c.Field<&Self::varDatas>("varDatas");
  c.Method<&Self::GetVarArray>("GetVarArray");
}
ENGINE_CLASS(XUIElementSubRoot);

void XUIElement::Describe(Class<XUIElement, Component>& c) {
  c.Publish("XFrameWork.XUIElement");
  c.Field<&XUIElement::mUseObjName>("mUseObjName");
  c.Field<&XUIElement::mName>("mName");
  c.Field<&XUIElement::mComp>("mComp");
  c.Field<&XUIElement::mDesc>("mDesc");
  c.Field<&XUIElement::mOutputClipBoard>("mOutputClipBoard");
  c.Field<&XUIElement::mIsNewAdd>("mIsNewAdd");
}
ENGINE_CLASS(XUIElement);

}  // namespace XFrameWork
