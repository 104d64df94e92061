#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "engine/http/HttpMessage.h"

// The inside of `HttpRequest`.
namespace Engine {

struct HttpResponse {
  int status = 0;
  // Empty on success.
  std::string error;
  SharedBytes body = std::make_shared<Bytes>();
};

// What a request shares with the transfer thread.
struct HttpTransfer {
  const HttpMessage message;
  std::atomic<float> progress = 0;
  std::atomic<bool> aborted = false;
  std::atomic<bool> done = false;
  // The transfer thread's until `done` is set, and the request's from then on.
  HttpResponse response;
};

// The one thread that runs all transfers, so that they go on between frames and share open connections.
class HttpTransferThread {
 public:
  static std::shared_ptr<HttpTransferThread> Instance();

  HttpTransferThread();
  ~HttpTransferThread();

  void Start(std::shared_ptr<HttpTransfer> transfer);
  void Abort(HttpTransfer& transfer);

 private:
  class Loop;

  std::unique_ptr<Loop> mLoop;
  std::jthread mThread;
};

}  // namespace Engine
