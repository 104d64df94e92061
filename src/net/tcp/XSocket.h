#pragma once

#include <atomic>

#include "net/tcp/TcpConnection.h"
#include "net/tcp/XProtoBufReader.h"

namespace XFrameWork {

// A framed connection to the game server. All outcomes are told to OnNetNotify as `XNetRet` codes. That and
// the other hooks may run on the network thread.
class XSocket : private TcpConnection::Listener {
 public:
  static constexpr uint32_t MSGID_RESP = 2;
  static constexpr const char* MSGID_STR_RESP = "msg";

  explicit XSocket(int socketKey) : mSocketKey(socketKey) {}
  virtual ~XSocket() { Close(); }
  static void Describe(Engine::Class<XSocket>& c);

  // The time-out is in milliseconds. Dropped without a word while any socket's attempt is running.
  void Connect(std::string sAddress, int port, int timeout);
  virtual void Destroy() { Disconnect("Destroy", 0); }
  // Silent unless `ret` is negative.
  virtual void Disconnect(std::string_view sTips, int ret);
  // `msgid` is not sent.
  void SocketWrite(uint32_t msgid, Engine::ByteSpan dataBytes);

  virtual void OnDisconnect() {}
  virtual void OnConnect() {}
  virtual void OnNetNotify(int netRet, std::shared_ptr<XProtoBufReader> tcpReader);

  int GetSocketKey() const { return mSocketKey; }
  // Of the latest attempt.
  bool IsIpv6() const { return mbIpv6; }

  // The gate that admits one attempt at a time in the whole process.
  static bool LockConnect();
  static void UnLockConnect() { iConnectRef = 0; }

 protected:
  // No hook is called after it, so a subclass begins its destructor with it.
  void Close();

 private:
  void OnSocketResolved(bool ipv6) override { mbIpv6 = ipv6; }
  void OnSocketConnect() override;
  void OnSocketMessage(Engine::Bytes body) override;
  void OnSocketFailure(const std::string& tips, int ret) override { Disconnect(tips, ret); }
  void ReleaseGate();

  static inline std::atomic<int> iConnectRef = 0;

  const int mSocketKey;
  std::atomic<bool> mbConnected = false;
  std::atomic<bool> mbIpv6 = false;
  // Both under TcpConnection::Lock.
  std::unique_ptr<TcpConnection> mTcpClient;
  bool mHoldsGate = false;
};

}  // namespace XFrameWork
