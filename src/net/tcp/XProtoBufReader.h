#pragma once

#include "core/io/CTStreamReader.h"
#include "net/tcp/MessageLabel.h"

namespace XFrameWork {

// One received body, or one event of the connection, which has none.
class XProtoBufReader : public CTStreamReader, public MessageLabel {
 public:
  using CTStreamReader::CTStreamReader;
  static void Describe(Engine::Class<XProtoBufReader, CTStreamReader>& c);

  // An `XNetRet` code.
  int GetNetRet() const { return mNetRet; }
  void SetNetRet(int netRet) { mNetRet = netRet; }

  // The given bytes as a script's string. Without any, the unread rest, which is then read.
  std::string AsLuaByteBuffer(std::optional<Engine::ByteSpan> buffer = {});

 private:
  int mNetRet = 0;
};

}  // namespace XFrameWork
