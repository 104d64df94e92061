#include "net/web/XHttpDelegate.h"

#include "engine/script/Class.h"

namespace XFrameWork {

// A function serves as any of them as it is. These are for scripts that like to name the type.
void XHttpDelegate::Describe(Engine::Class<XHttpDelegate>& c) {
  c.Publish("XFrameWork.XHttpDelegate");
  for (const char* name :
       {"OnHttpGetUrl", "OnHttpPostUrl", "OnHttpDownFile", "OnHttpDownStream", "OnWWWLoadFile"}) {
    c.Method<[](Engine::LuaFunction function) { return function; }>(name);
  }
}
ENGINE_CLASS(XHttpDelegate);

}  // namespace XFrameWork
