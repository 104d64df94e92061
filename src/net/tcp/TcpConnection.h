#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/base/Bytes.h"

namespace XFrameWork {

// One connect attempt and the connection that comes of it. Only the network thread touches the socket. The
// name is looked up on a thread of its own that nobody waits for, because a lookup cannot be cancelled.
class TcpConnection {
 public:
  static constexpr size_t MAX_BUFF_READ = 10240;

  // Called on the network thread with `Lock` held, and never once the connection is destroyed.
  // Each call may destroy the connection.
  class Listener {
   public:
    virtual void OnSocketResolved(bool ipv6) = 0;
    virtual void OnSocketConnect() = 0;
    virtual void OnSocketMessage(Engine::Bytes body) = 0;
    // The last call. `ret` is an `XNetRet` failure.
    virtual void OnSocketFailure(const std::string& tips, int ret) = 0;

   protected:
    ~Listener() = default;
  };

  // The one lock between all connections and their listeners. Nothing waits for the network under it.
  static std::unique_lock<std::recursive_mutex> Lock();

  explicit TcpConnection(Listener& listener);
  // Closes without waiting. Earlier writes still go out, as far as the system takes them at once.
  ~TcpConnection();

  // The time-out is in milliseconds, and begins once the name is resolved; a negative one is no limit.
  void Start(std::string address, int port, int timeout);
  // Whether the attempt has succeeded. Needs `Lock`.
  bool IsOpen() const;
  // Writes leave in the order of the calls.
  void Write(Engine::Bytes bytes);

 private:
  class State;

  std::shared_ptr<State> mState;
};

}  // namespace XFrameWork
