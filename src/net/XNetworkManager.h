#pragma once

#include "net/tcp/XSocketClient.h"
#include "shell/XUManager.h"

namespace XFrameWork {

// Holds the one connection to the game server, and steps it each frame. A socket key is kept by a new client
// and compared by CheckSocketValid; everything else acts on the current client, whatever the key.
class XNetworkManager : public XUManager {
 public:
  using Client = std::shared_ptr<XSocketClient>;
  using Writer = std::shared_ptr<XProtoBufWriter>;

  static void Describe(Engine::Class<XNetworkManager, XUManager>& c);
  static Engine::Handle<XNetworkManager> Instance() { return gInstance; }

  // These forward to the manager. Without one they give -1, null or false, or do nothing.
  static int NewGameSocket(int socketKey, int maxSendOnFrame, int maxRecvOnFrame);
  static Client BindLua_Tcp(int socketKey, Engine::LuaTable luaTable);
  static bool TcpConnect(int socketKey, std::string sAddress, int port);
  static void TcpDisconnect(int socketKey);
  static void TcpDestroy(int socketKey);
  static void TcpSend(int socketKey, Writer tcpWriter);

  // The device's last IPv4 address, loopback included; else its first IPv6 address; else "".
  static std::string GetIPAddress();

  // Silently destroys the client before it.
  int CreateTcpClient(int socketKey, int maxSendOnFrame, int maxRecvOnFrame);
  Client DoFindTcpClient(int /*socketKey*/) const { return mGameTcp; }
  Client DoBindLua_Tcp(int socketKey, Engine::LuaTable luaTable);
  // Tells only whether there is a client: the outcome reaches the bound table.
  bool DoConnect(int socketKey, std::string sAddress, int port);
  void DoDisconnect(int socketKey);
  void DoSocketDestroy(int socketKey);
  void DoSocketSend(int socketKey, Writer tcpWriter);
  bool CheckSocketValid(int socketKey) const { return mGameTcp && mGameTcp->GetSocketKey() == socketKey; }

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static inline Engine::Handle<XNetworkManager> gInstance;

  // Used through a copy: whatever logs or dispatches can run a script that replaces it.
  Client mGameTcp;
};

}  // namespace XFrameWork
