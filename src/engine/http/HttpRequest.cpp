/*
 * The caller's handle on a transfer that runs on a shared thread. The constructor hands the
 * transfer over, and from then on both sides meet only in that shared object, through its atomic
 * flags. Results are readable once it is done or aborted.
 */
#include "engine/http/HttpRequest.h"

#include "engine/base/Error.h"
#include "engine/base/Unicode.h"
#include "engine/http/HttpTransfer.h"

namespace Engine {

std::shared_ptr<HttpRequest> HttpRequest::Send(HttpMessage message) {
  return std::make_shared<HttpRequest>(std::move(message));
}

std::shared_ptr<HttpRequest> HttpRequest::Load(std::string url, int timeoutSeconds) {
  return Send({.url = std::move(url), .timeoutSeconds = timeoutSeconds, .allowLocal = true});
}

// The transfer is shared, so the thread can still hold it after this request is gone.
HttpRequest::HttpRequest(HttpMessage message)
    : mThread(HttpTransferThread::Instance()), mTransfer(std::make_shared<HttpTransfer>(std::move(message))) {
  mThread->Start(mTransfer);
}

HttpRequest::~HttpRequest() { Abort(); }

bool HttpRequest::HasEnded() const { return mTransfer->done || mTransfer->aborted; }

float HttpRequest::Progress() { return mTransfer->progress; }

void HttpRequest::Wait() const {
  if (!HasEnded()) mTransfer->done.wait(false);
}

void HttpRequest::Abort() {
  if (!HasEnded()) mThread->Abort(*mTransfer);
}

const std::string& HttpRequest::Error() const { return Response().error; }
int HttpRequest::Status() const { return Response().status; }
const SharedBytes& HttpRequest::Body() const { return Response().body; }
std::string HttpRequest::Text() const { return ToValidUtf8(SkipUtf8Mark(AsText(*Body()))); }

// An abort is answered from a constant, with status 0 and an empty body, because the thread may
// still be writing the transfer's own response.
const HttpResponse& HttpRequest::Response() const {
  static const HttpResponse aborted{.error = "Request aborted"};
  if (!HasEnded()) throw InvalidOperationError("the request is not done yet");
  return mTransfer->aborted ? aborted : mTransfer->response;
}

}  // namespace Engine
