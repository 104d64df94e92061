#pragma once

#include <thread>

#include <httplib.h>

namespace Testing {

// A real web server on a loopback port that the system picks. Its handlers run on threads of their own.
class WebServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  // `handler` answers every GET and POST. Pass an `httplib::SSLServer` for HTTPS.
  explicit WebServer(Handler handler,
                     std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>());
  ~WebServer();

  int Port() const { return mPort; }
  // "http://127.0.0.1:PORT" and the path.
  std::string Url(std::string_view path = "/") const;
  // Those that have arrived so far, in order.
  std::vector<httplib::Request> Requests() const;
  // For a handler that never answers: returns when the server is being destroyed.
  void Stall() const { mStopping.wait(false); }

 private:
  std::unique_ptr<httplib::Server> mServer;
  int mPort;
  mutable std::mutex mMutex;
  std::vector<httplib::Request> mRequests;
  std::atomic<bool> mStopping = false;
  std::jthread mThread;
};

}  // namespace Testing
