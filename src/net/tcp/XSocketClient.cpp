/*
 * Moves messages between the network thread and scripts through two queues. OnNetNotify fills
 * mMessageList, and OnNetworkUpdate passes its readers to the bound Lua function, then writes out
 * what Send has queued. Losing the connection empties the send queue, and a new connection empties
 * the message queue.
 */
#include "net/tcp/XSocketClient.h"

#include "engine/script/Class.h"
#include "shell/lua/XLuaInvokeUtil.h"

namespace XFrameWork {

void XSocketClient::BindLua_Tcp(Engine::LuaTable luaTable) {
  // Looked up once, and before the table is moved away. A function put into the table later is not
  // used until it is bound again.
  mLTcp_OnTcpNotify = luaTable.GetFunction("ZeltoOnTcpNotify");
  mLTcp = std::move(luaTable);
}

void XSocketClient::Send(std::shared_ptr<XProtoBufWriter> tcpWriter) {
  // Refused here, while the script that did it is on the stack: the send step could not point back to it.
  const XProtoBufWriter& writer = Engine::Require(tcpWriter, "the writer");
  const auto refuse = [](std::string_view problem) {
    throw Engine::InvalidOperationError(Engine::Concat(
        "the XProtoBufWriter ", problem, "; a writer is sent once, so make one for each message"));
  };
  if (writer.IsDisposed()) refuse("has been sent or disposed already");
  if (mSendList.Contains(writer)) refuse("is waiting to be sent already");
  mSendList.Add(std::move(tcpWriter));
}

void XSocketClient::OnNetworkUpdate() {
  DispatchMessages();
  CheckSendMessage();
}

void XSocketClient::DispatchMessages() {
  // The table is tested on each round because a handler may call Destroy, which clears it. With 25
  // waiting and a limit of 10, three frames deliver 10, 10 and 5.
  for (int count = 0; mLTcp && count < std::max(mMaxRecvCount, 1); ++count) {
    const auto reader = mMessageList.Take();
    if (!reader) return;
    XLuaInvokeUtil::InvokeFunc(false, mLTcp_OnTcpNotify, mLTcp, reader->GetNetRet(), reader);
  }
}

void XSocketClient::CheckSendMessage() {
  for (int count = 0; count < std::max(mMaxSendCount, 1); ++count) {
    const auto writer = mSendList.Take();
    if (!writer) return;
    // If the socket is not open, this disconnects, and OnDisconnect empties mSendList, so the next
    // Take ends the loop.
    SocketWrite(0, *writer->StreamToBytes());
    writer->Dispose();
  }
}

void XSocketClient::Destroy() {
  // First, so that nothing arrives in the emptied queue.
  XSocket::Destroy();
  mMessageList.Clear();
  mLTcp_OnTcpNotify = {};
  mLTcp = {};
}

void XSocketClient::OnNetNotify(int netRet, std::shared_ptr<XProtoBufReader> tcpReader) {
  if (!tcpReader) {
    tcpReader = std::make_shared<XProtoBufReader>();
    tcpReader->SetNetRet(netRet);
  }
  // Before the reader is queued: for Connected this runs OnConnect, which clears mMessageList and
  // would take the connect notice with it.
  XSocket::OnNetNotify(netRet, tcpReader);
  mMessageList.Add(std::move(tcpReader));
}

void XSocketClient::Describe(Engine::Class<XSocketClient, XSocket>& c) {
  c.Publish("XFrameWork.XSocketClient");
  c.Constructor<int>();
  c.Method<&XSocketClient::OnNetworkUpdate>("OnNetworkUpdate");
  c.Method<&XSocketClient::BindLua_Tcp>("BindLua_Tcp");
  c.Method<&XSocketClient::Send>("Send");
  c.Method<&XSocketClient::SetMaxSendCount>("SetMaxSendCount");
  c.Method<&XSocketClient::SetMaxRecvCount>("SetMaxRecvCount");
}
ENGINE_CLASS(XSocketClient);

}  // namespace XFrameWork
