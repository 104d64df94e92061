#pragma once

#include "core/io/CTStreamWriter.h"
#include "net/tcp/MessageLabel.h"

namespace XFrameWork {

// One body to send. The client disposes it once it is written.
class XProtoBufWriter : public CTStreamWriter, public MessageLabel {
 public:
  static void Describe(Engine::Class<XProtoBufWriter, CTStreamWriter>& c);

  void WriteLuaByteBuffer(Engine::ByteSpan luaBuffer) { WriteBytes(luaBuffer); }
};

}  // namespace XFrameWork
