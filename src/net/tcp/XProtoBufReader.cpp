/*
 * Hands a message body to scripts as a string, and publishes the reader to them.
 */
#include "net/tcp/XProtoBufReader.h"

#include "engine/script/Class.h"

namespace XFrameWork {

std::string XProtoBufReader::AsLuaByteBuffer(std::optional<Engine::ByteSpan> buffer) {
  // A given but empty buffer yields an empty string and leaves the stream unread. The copy is made
  // within this statement, as the result of ReadToEnd may not outlive it.
  return std::string(Engine::AsText(buffer ? *buffer : Engine::ByteSpan(*ReadToEnd())));
}

void XProtoBufReader::Describe(Engine::Class<XProtoBufReader, CTStreamReader>& c) {
  c.Publish("XFrameWork.XProtoBufReader");
  c.Constructor<Engine::SharedBytes>();
  DescribeLabel(c);
  c.Method<&XProtoBufReader::GetNetRet>("GetNetRet");
  c.Method<&XProtoBufReader::SetNetRet>("SetNetRet");
  c.Method<&XProtoBufReader::AsLuaByteBuffer>("AsLuaByteBuffer");
}
ENGINE_CLASS(XProtoBufReader);

}  // namespace XFrameWork
