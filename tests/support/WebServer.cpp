/*
 * Serves HTTP on a background thread and records each GET or POST before handing it to the test's
 * handler. The constructor returns once the server is running, so a client can connect straight
 * away.
 */
#include "support/WebServer.h"

#include <fmt/format.h>

namespace Testing {

WebServer::WebServer(Handler handler, std::unique_ptr<httplib::Server> server) : mServer(std::move(server)) {
  const auto answer = [this, handler](const httplib::Request& request, httplib::Response& response) {
    {
      // The lock ends before the handler runs, so a stalled handler does not block Requests.
      const std::lock_guard lock(mMutex);
      mRequests.push_back(request);
    }
    handler(request, response);
  };
  // Stopping waits for every connection that is kept alive.
  mServer->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
  mPort = mServer->bind_to_any_port("127.0.0.1");
  if (mPort < 0) throw std::runtime_error("cannot listen on loopback");
  mThread = std::jthread([this] { mServer->listen_after_bind(); });
  while (!mServer->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  // Handlers waiting in Stall must wake first, or the server could not finish. mThread, declared
  // last, is then joined before mServer is destroyed.
  mStopping = true;
  mStopping.notify_all();
  mServer->stop();
}

std::string WebServer::Url(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", mPort, path);
}

std::vector<httplib::Request> WebServer::Requests() const {
  const std::lock_guard lock(mMutex);
  return mRequests;
}

}  // namespace Testing
