/*
 * Publishes the writer to scripts, which fill one, may label it, and pass it to
 * XSocketClient::Send.
 */
#include "net/tcp/XProtoBufWriter.h"

#include "engine/script/Class.h"

namespace XFrameWork {

void XProtoBufWriter::Describe(Engine::Class<XProtoBufWriter, CTStreamWriter>& c) {
  c.Publish("XFrameWork.XProtoBufWriter");
  c.Constructor<>();
  DescribeLabel(c);
  c.Method<&XProtoBufWriter::WriteLuaByteBuffer>("WriteLuaByteBuffer");
}
ENGINE_CLASS(XProtoBufWriter);

}  // namespace XFrameWork
