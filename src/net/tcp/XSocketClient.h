#pragma once

#include "engine/script/LuaValue.h"
#include "net/tcp/LockedQueue.h"
#include "net/tcp/XProtoBufWriter.h"
#include "net/tcp/XSocket.h"

namespace XFrameWork {

// The socket as scripts use it: both directions are queued, and worked off a few to a frame on the main
// thread.
class XSocketClient : public XSocket {
 public:
  using XSocket::XSocket;
  ~XSocketClient() override { Close(); }
  static void Describe(Engine::Class<XSocketClient, XSocket>& c);

  // Its "ZeltoOnTcpNotify" gets (table, code, reader). Notifications wait while no table is bound.
  void BindLua_Tcp(Engine::LuaTable luaTable);
  // Refuses a writer that is waiting already or has gone out: a writer is sent once.
  void Send(std::shared_ptr<XProtoBufWriter> tcpWriter);

  // Once a frame. The handler may drop the client, so the caller keeps it alive; its error ends the step.
  void OnNetworkUpdate();
  void CheckSendMessage();
  // For one frame. A limit below 1 works as 1.
  void SetMaxSendCount(int maxSendCnt) { mMaxSendCount = maxSendCnt; }
  void SetMaxRecvCount(int maxRecvCnt) { mMaxRecvCount = maxRecvCnt; }

  void Destroy() override;
  void OnDisconnect() override { mSendList.Clear(); }
  void OnConnect() override { mMessageList.Clear(); }
  void OnNetNotify(int netRet, std::shared_ptr<XProtoBufReader> tcpReader) override;

 private:
  void DispatchMessages();

  LockedQueue<XProtoBufReader> mMessageList;
  LockedQueue<XProtoBufWriter> mSendList;
  int mMaxSendCount = 6;
  int mMaxRecvCount = 10;
  Engine::LuaTable mLTcp;
  Engine::LuaFunction mLTcp_OnTcpNotify;
};

}  // namespace XFrameWork
