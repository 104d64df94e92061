/*
 * Publishes the class under its script name, adding no members.
 */
#include "ui/text/XUIMeshText.h"

#include "engine/script/Class.h"

namespace XFrameWork {

void XUIMeshText::Describe(Engine::Class<XUIMeshText, Engine::WorldText>& c) {
  c.Publish("XFrameWork.XUIMeshText");
}
ENGINE_CLASS(XUIMeshText);

}  // namespace XFrameWork
