#pragma once

#include "engine/http/HttpMessage.h"
#include "engine/scene/AsyncOperation.h"

namespace Engine {

struct HttpResponse;
struct HttpTransfer;
class HttpTransferThread;

// One web request, under way from its construction. A task awaits it; other code calls `Wait`. Redirects are
// followed, and a server's certificate chain and name are always checked. A body comes decoded from any
// compression that `BodyDecoder` knows, and one whose compressed stream ends early is a failure. The answer
// to a "Range" header must come as the stored bytes, uncompressed. Every failure, a bad address or header
// too, is told by `Error` and never thrown. Dropping the request aborts it.
class HttpRequest final : public AsyncOperation {
 public:
  static std::shared_ptr<HttpRequest> Send(HttpMessage message);
  // A plain GET that also reads "file:" and "jar:" addresses.
  static std::shared_ptr<HttpRequest> Load(std::string url, int timeoutSeconds = 0);

  explicit HttpRequest(HttpMessage message);
  ~HttpRequest() override;

  bool IsDone() override { return HasEnded(); }
  // From 0 to 1. Stays 0 until the end when the server announces no length.
  float Progress() override;
  // Blocks until it is done. Needs no frame loop, and works on any thread.
  void Wait() const;
  // Ends it at once as a failure, unless it is done.
  void Abort();

  // These are for a request that is done. A status of 400 or more is a failure.
  bool Failed() const { return !Error().empty(); }
  const std::string& Error() const;
  int Status() const;
  // Never null.
  const SharedBytes& Body() const;
  // The body as UTF-8, without a byte-order mark and with U+FFFD for what is invalid.
  std::string Text() const;

 private:
  bool HasEnded() const;
  const HttpResponse& Response() const;

  std::shared_ptr<HttpTransferThread> mThread;
  std::shared_ptr<HttpTransfer> mTransfer;
};

}  // namespace Engine
