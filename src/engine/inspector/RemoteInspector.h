#pragma once

#include <memory>

#include "engine/base/Callback.h"
#include "engine/gui/Gui.h"

namespace Engine {

// Lets a developer read the log and run console commands of a running client from a browser: an HTTP
// server, started while the component is enabled, with one page and a small JSON interface (see
// docs/diagnostics.md). Every request for data or commands must carry the password in the header
// "X-Inspector-Password"; without a password the server does not start. Commands run on the main thread.
class RemoteInspector : public GuiComponent {
 public:
  static constexpr int kDefaultPort = 17757;
  static constexpr std::string_view kPasswordHeader = "X-Inspector-Password";

  RemoteInspector();
  ~RemoteInspector() override;

  // 0 lets the system pick one; BoundPort tells which.
  int port = kDefaultPort;
  // Where it listens: loopback unless a developer opens it to the network on purpose.
  std::string address = "127.0.0.1";
  // Lines of the log that the page can read back.
  int logBufferLines = 1000;
  // A line at the bottom of the screen with the address the server listens on.
  bool showStatus = true;
  bool keepAcrossScenes = true;
  // Keeps frames, and so commands, running while the application has no focus.
  bool runInBackground = true;
  // Called when the component closes itself because its server cannot start.
  Callback<void()> onClose;

  // Compared in constant time, never logged or shown. Set it before the component is enabled.
  void SetPassword(std::string password);
  // The port the server listens on, or 0 while it does not.
  int BoundPort() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnGui() override;

 private:
  struct Server;

  void CloseSelf(std::string_view reason);

  std::string mPassword;
  std::unique_ptr<Server> mServer;
};

}  // namespace Engine
