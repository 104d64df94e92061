/*
 * Gives scripts a single TCP client to the game server through static calls that forward to the
 * current manager. The usual order is NewGameSocket, BindLua_Tcp, TcpConnect and then TcpSend,
 * because each later call needs the client the first one made. OnUpdate drives that client every
 * frame, and creating another or destroying the manager destroys it. GetIPAddress stands apart and
 * reads the device's network interfaces.
 */
#include "net/XNetworkManager.h"

#include <arpa/inet.h>
#include <ifaddrs.h>

#include "core/config/ResultCodes.h"
#include "engine/base/ScopeExit.h"
#include "engine/script/Class.h"
#include "shell/XManagerName.h"

namespace XFrameWork {
namespace {

constexpr int kConnectTimeoutMs = 5000;

std::string AddressText(int family, const void* address) {
  // INET6_ADDRSTRLEN covers the longest IPv6 text with its terminator, so IPv4 fits as well.
  char text[INET6_ADDRSTRLEN];
  return inet_ntop(family, address, text, sizeof text);
}

}  // namespace

void XNetworkManager::OnCreate() {
  SetManagerName(XManagerName::Network);
  gInstance = this;
}

void XNetworkManager::OnUpdate() {
  if (const Client client = mGameTcp) client->OnNetworkUpdate();
}

void XNetworkManager::OnDestroy() {
  // The key is ignored, so 0 destroys the client whatever key it was made with.
  DoSocketDestroy(0);
  if (gInstance == this) gInstance = nullptr;
  XUManager::OnDestroy();
}

int XNetworkManager::CreateTcpClient(int socketKey, int maxSendOnFrame, int maxRecvOnFrame) {
  // The old client goes first, so two never exist side by side in the manager. The new one isn't
  // connected yet; it has just its key and its per-frame limits.
  DoSocketDestroy(socketKey);
  mGameTcp = std::make_shared<XSocketClient>(socketKey);
  mGameTcp->SetMaxSendCount(maxSendOnFrame);
  mGameTcp->SetMaxRecvCount(maxRecvOnFrame);
  return socketKey;
}

XNetworkManager::Client XNetworkManager::DoBindLua_Tcp(int socketKey, Engine::LuaTable luaTable) {
  const Client client = DoFindTcpClient(socketKey);
  if (client) client->BindLua_Tcp(std::move(luaTable));
  return client;
}

bool XNetworkManager::DoConnect(int socketKey, std::string sAddress, int port) {
  const Client client = DoFindTcpClient(socketKey);
  if (client) client->Connect(std::move(sAddress), port, kConnectTimeoutMs);
  return client != nullptr;
}

void XNetworkManager::DoDisconnect(int socketKey) {
  if (const Client client = DoFindTcpClient(socketKey)) client->Disconnect("normal", XNetRet::DoDisConnect);
}

void XNetworkManager::DoSocketDestroy(int) {
  // The member is null before Destroy runs, so a script called from there finds no client, and a
  // nested destroy does nothing.
  if (const Client client = std::exchange(mGameTcp, nullptr)) client->Destroy();
}

void XNetworkManager::DoSocketSend(int socketKey, Writer tcpWriter) {
  if (const Client client = DoFindTcpClient(socketKey)) client->Send(std::move(tcpWriter));
}

int XNetworkManager::NewGameSocket(int socketKey, int maxSendOnFrame, int maxRecvOnFrame) {
  // Success returns the caller's own key, so -1 signals failure only as long as it isn't used as a
  // key.
  return gInstance ? gInstance->CreateTcpClient(socketKey, maxSendOnFrame, maxRecvOnFrame) : -1;
}

XNetworkManager::Client XNetworkManager::BindLua_Tcp(int socketKey, Engine::LuaTable luaTable) {
  return gInstance ? gInstance->DoBindLua_Tcp(socketKey, std::move(luaTable)) : nullptr;
}

bool XNetworkManager::TcpConnect(int socketKey, std::string sAddress, int port) {
  return gInstance && gInstance->DoConnect(socketKey, std::move(sAddress), port);
}

void XNetworkManager::TcpDisconnect(int socketKey) {
  if (gInstance) gInstance->DoDisconnect(socketKey);
}

void XNetworkManager::TcpDestroy(int socketKey) {
  if (gInstance) gInstance->DoSocketDestroy(socketKey);
}

void XNetworkManager::TcpSend(int socketKey, Writer tcpWriter) {
  if (gInstance) gInstance->DoSocketSend(socketKey, std::move(tcpWriter));
}

std::string XNetworkManager::GetIPAddress() {
  ifaddrs* entries = nullptr;
  if (getifaddrs(&entries) != 0) {
    throw Engine::IoError("cannot list the network interfaces: " + std::generic_category().message(errno));
  }
  // Set up after the call has succeeded, so the list is freed on every way out from here,
  // including an exception while building a string.
  const Engine::ScopeExit release([entries] { freeifaddrs(entries); });

  std::string result;
  for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
    // An interface can be listed without an address, so the pointer is tested before the family is
    // read.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // IPv4 overwrites whatever was found, while IPv6 is taken only if there is nothing yet. For
    // loopback IPv4, then an IPv6 entry, then a Wi-Fi IPv4 entry, the result is set, kept, and
    // replaced by the Wi-Fi address.
    if (family == AF_INET) {
      result = AddressText(family, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr);
    } else if (family == AF_INET6 && result.empty()) {
      result = AddressText(family, &reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr)->sin6_addr);
    }
  }
  return result;
}

// DoSocketDestroy, DoSocketSend and CheckSocketValid aren't registered here; the first two are
// reached through TcpDestroy and TcpSend.
void XNetworkManager::Describe(Engine::Class<XNetworkManager, XUManager>& c) {
  c.Publish("XFrameWork.XNetworkManager");
  c.Property<&XNetworkManager::Instance>("Instance");
  c.Method<&XNetworkManager::NewGameSocket>("NewGameSocket");
  c.Method<&XNetworkManager::BindLua_Tcp>("BindLua_Tcp");
  c.Method<&XNetworkManager::TcpConnect>("TcpConnect");
  c.Method<&XNetworkManager::TcpDisconnect>("TcpDisconnect");
  c.Method<&XNetworkManager::TcpDestroy>("TcpDestroy");
  c.Method<&XNetworkManager::TcpSend>("TcpSend");
  c.Method<&XNetworkManager::GetIPAddress>("GetIPAddress");
  c.Method<&XNetworkManager::DoInit>("DoInit");
  c.Method<&XNetworkManager::CreateTcpClient>("CreateTcpClient");
  c.Method<&XNetworkManager::DoFindTcpClient>("DoFindTcpClient");
  c.Method<&XNetworkManager::DoBindLua_Tcp>("DoBindLua_Tcp");
  c.Method<&XNetworkManager::DoConnect>("DoConnect");
  c.Method<&XNetworkManager::DoDisconnect>("DoDisconnect");
}
ENGINE_CLASS(XNetworkManager);

}  // namespace XFrameWork
