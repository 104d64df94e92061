/*
 * Gives scripts the header map of a signed POST both as a property and through a method, which
 * hand out the same shared map.
 */
#include "net/web/XHttpHeaderData.h"

#include "engine/script/Class.h"

namespace XFrameWork {

void XHttpHeaderData::Describe(Engine::Class<XHttpHeaderData>& c) {
  c.Publish("XFrameWork.XHttpHeaderData");
  c.Constructor<>();
  c.Property<&XHttpHeaderData::GetHeaderDic>("mHeaderDic");
  c.Method<&XHttpHeaderData::AddHeader>("AddHeader");
  c.Method<&XHttpHeaderData::GetHeaderDic>("GetHeaderDic");
}
ENGINE_CLASS(XHttpHeaderData);

}  // namespace XFrameWork
