/*
 * Runs one connection at a time and turns what TcpConnection reports into codes for OnNetNotify.
 * Connect takes the process-wide gate; success, failure or Close gives it back. Received bodies
 * pass through OnSocketMessage, while failures end in Disconnect. The socket's callbacks arrive
 * with TcpConnection::Lock held, and that lock is recursive, so methods here may take it again and
 * call each other.
 */
#include "net/tcp/XSocket.h"

#include "core/config/ResultCodes.h"
#include "core/log/XLog.h"
#include "engine/script/Class.h"

namespace XFrameWork {

bool XSocket::LockConnect() {
  int free = 0;
  return iConnectRef.compare_exchange_strong(free, 1);
}

void XSocket::ReleaseGate() {
  // Only the holder may open the gate. Otherwise closing an idle socket would let a second attempt
  // start beside another socket's running one.
  if (std::exchange(mHoldsGate, false)) UnLockConnect();
}

void XSocket::Connect(std::string sAddress, int port, int timeout) {
  const auto lock = TcpConnection::Lock();
  if (mbConnected) return XLog::Log("already connected");
  if (!LockConnect()) return;
  // Must come before mHoldsGate is set: Disconnect runs Close, which would give back the gate just
  // taken.
  Disconnect("ConnectReset", 0);
  mHoldsGate = true;
  try {
    mTcpClient = std::make_unique<TcpConnection>(static_cast<Listener&>(*this));
    mTcpClient->Start(std::move(sAddress), port, timeout);
  } catch (const std::exception& error) {
    return Disconnect(error.what(), XNetRet::ConnectException);
  }
  // Last, because a script that hears the log may already close the attempt.
  XLog::Log("try connected");
}

void XSocket::Close() {
  const auto lock = TcpConnection::Lock();
  mTcpClient.reset();
  mbConnected = false;
  ReleaseGate();
}

void XSocket::Disconnect(std::string_view sTips, int ret) {
  const auto lock = TcpConnection::Lock();
  // Closes before the hooks run, so that a hook which calls Connect finds this socket neither
  // connected nor marked as holding the gate.
  Close();
  OnDisconnect();
  if (ret >= 0) return;
  XLog::Log("Disconnect | ", sTips);
  OnNetNotify(ret, nullptr);
}

void XSocket::SocketWrite(uint32_t, Engine::ByteSpan dataBytes) {
  const size_t length = dataBytes.size();
  if (length > UINT16_MAX) return XLog::LogError("SocketWrite dataBytes len more than 65535!");
  // Two bytes of big-endian length, then the body: 300 bytes are sent behind 1 and 44. Received
  // bodies have a four-byte length instead.
  Engine::Bytes frame(2 + length);
  frame[0] = static_cast<uint8_t>(length >> 8);
  frame[1] = static_cast<uint8_t>(length);
  std::ranges::copy(dataBytes, frame.begin() + 2);

  const auto lock = TcpConnection::Lock();
  // This is also true while an attempt is still running, so writing too early ends that attempt.
  if (!mTcpClient || !mTcpClient->IsOpen())
    return Disconnect("the socket is not connected", XNetRet::WriteException);
  mTcpClient->Write(std::move(frame));
}

void XSocket::OnNetNotify(int netRet, std::shared_ptr<XProtoBufReader>) {
  if (netRet < 0) mbConnected = false;
  if (netRet == XNetRet::Connected) {
    mbConnected = true;
    OnConnect();
  }
}

void XSocket::OnSocketConnect() {
  // Before the notification, so that OnConnect may already start another socket's attempt.
  ReleaseGate();
  XLog::Log("OnSocketConnect client.Connected true");
  OnNetNotify(XNetRet::Connected, nullptr);
}

void XSocket::OnSocketMessage(Engine::Bytes body) {
  auto reader = std::make_shared<XProtoBufReader>(std::make_shared<Engine::Bytes>(std::move(body)));
  reader->SetMsgId(MSGID_RESP);
  reader->SetMsgIdStr(MSGID_STR_RESP);
  reader->SetNetRet(XNetRet::Message);
  OnNetNotify(XNetRet::Message, std::move(reader));
}

void XSocket::Describe(Engine::Class<XSocket>& c) {
  c.Publish("XFrameWork.XSocket");
  c.Constructor<int>();
  c.Method<&XSocket::Connect>("Connect");
  c.Method<&XSocket::Disconnect>("Disconnect");
  c.Method<&XSocket::Destroy>("Destroy");
  c.Method<&XSocket::OnDisconnect>("OnDisconnect");
  c.Method<&XSocket::OnConnect>("OnConnect");
  c.Method<&XSocket::OnNetNotify>("OnNetNotify");
  c.Method<&XSocket::SocketWrite>("SocketWrite");
  c.Method<&XSocket::GetSocketKey>("GetSocketKey");
  c.Method<&XSocket::IsIpv6>("IsIpv6");
}
ENGINE_CLASS(XSocket);

}  // namespace XFrameWork
