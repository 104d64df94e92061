/*
 * Turns each call into a task that sends an HTTP request and hands the outcome to a callback. The
 * GET, the form POST and the two downloads fill in a Job, and RunWithRetries then sends it, waits,
 * checks the response and tries again as the loader's settings allow. The signed POST goes through
 * RunOnce instead, with one attempt. Callbacks get the url as the caller passed it, without the
 * added time.
 */
#include "net/web/XHttpWWW.h"

#include "core/config/ResultCodes.h"
#include "core/log/XLog.h"
#include "engine/base/Strings.h"
#include "engine/http/HttpRequest.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using Engine::HttpMessage;
using Engine::HttpRequest;

// What sets one kind of retried request apart from the others.
struct XHttpWWW::Job {
  // With the caller's url.
  HttpMessage message;
  bool fixTimestamp = false;
  // The setting that is read for each attempt; null keeps the message's own time-out.
  int XHttpBase::*timeout = nullptr;
  // Gives an error text when a response that the server calls good is of no use.
  std::function<std::string(const HttpRequest&)> check;
  std::function<void(float)> onProgress;
  std::function<void(const HttpRequest&)> onSuccess;
  std::function<void(const std::string&)> onFailure;
};

namespace {

// Takes only items with exactly one "=": of "a=1&b&c=2=3" just a is set.
void SetHeaders(HttpMessage& message, const XHttpWWW::OptionalText& headers) {
  for (const std::string& item : Engine::Split(headers.value_or(""), '&')) {
    if (const auto parts = Engine::Split(item, '='); parts.size() == 2) message.SetHeader(parts[0], parts[1]);
  }
}

// An item without "=" is a field with an empty value.
Engine::NamedTexts QueryFields(std::string_view url) {
  Engine::NamedTexts fields;
  const size_t query = url.find('?');
  if (query == url.npos) return fields;
  for (const std::string& item : Engine::Split(url.substr(query + 1), '&')) {
    // Only the first "=" of an item divides it, so "p?a=1&b&c=2=3" gives a as "1", b as "" and c
    // as "2=3".
    const size_t equals = item.find('=');
    if (!item.empty())
      fields.emplace_back(item.substr(0, equals), equals == item.npos ? "" : item.substr(equals + 1));
  }
  return fields;
}

struct ByteRange {
  std::string HeaderValue() const {
    // Both ends of a range count, hence the -1: offset 100 and length 50 give "bytes=100-149". The
    // sum is unsigned because it then wraps on overflow, which is undefined for signed numbers.
    const auto last = static_cast<int64_t>(static_cast<uint64_t>(offset) + length - 1);
    return Engine::Concat("bytes=", offset, "-", last);
  }

  // A server that knows no ranges sends the whole file.
  bool IsIgnoredIn(const HttpRequest& response) const { return length > 0 && response.Status() == 200; }

  // An offset outside a whole file counts as a failed attempt: 300 bytes and offset 500 give an
  // error. This must pass before CutFrom, whose subspan needs an offset inside the body.
  std::string Check(const HttpRequest& response) const {
    const int64_t size = std::ssize(*response.Body());
    if (!IsIgnoredIn(response) || (offset >= 0 && offset < size)) return "";
    return Engine::Concat("the file has ", size, " bytes, and none at offset ", offset);
  }

  // A partial response is passed on as it came. From a whole file of 300 bytes, offset 250 and
  // length 100 leave 50 bytes, and the copy ends there.
  Engine::SharedBytes CutFrom(const HttpRequest& response) const {
    if (!IsIgnoredIn(response)) return response.Body();
    const Engine::ByteSpan rest = Engine::ByteSpan(*response.Body()).subspan(offset);
    return std::make_shared<Engine::Bytes>(rest.begin(),
                                           rest.begin() + std::min<int64_t>(length, std::ssize(rest)));
  }

  int64_t offset;
  int64_t length;
};

}  // namespace

void XHttpWWW::DoHttpGetUrl(std::string url, bool bFixTimestamp, XHttpDelegate::OnHttpGetUrl onHttpGetUrl,
                            OptionalText headers, OptionalText) {
  HttpMessage message{std::move(url)};
  SetHeaders(message, headers);
  StartCall(std::move(message), bFixTimestamp, std::move(onHttpGetUrl));
}

void XHttpWWW::DoHttpPostUrl(std::string url, bool bFixTimestamp, XHttpDelegate::OnHttpPostUrl onHttpPostUrl,
                             OptionalText headers, OptionalText contentType) {
  HttpMessage message = HttpMessage::FormPost(url, QueryFields(url));
  SetHeaders(message, headers);
  // Comes after the headers, so that a given type has the last word over one named there; an empty
  // one changes nothing.
  if (contentType && !contentType->empty()) message.SetHeader("Content-Type", *contentType);
  StartCall(std::move(message), bFixTimestamp, std::move(onHttpPostUrl));
}

void XHttpWWW::StartCall(HttpMessage message, bool bFixTimestamp, XHttpDelegate::OnHttpGetUrl callback) {
  // Copied before the message is moved into the job.
  const std::string url = message.url;
  Job job{std::move(message), bFixTimestamp, &XHttpBase::HttpRequestTimeout};
  job.onSuccess = [=](const HttpRequest& response) { callback(url, XWebRet::ok, response.Text()); };
  job.onFailure = [=](const std::string& error) { callback(url, XWebRet::Error, error); };
  StartWebCoroutine(RunWithRetries(std::move(job)));
}

void XHttpWWW::DoHttpDownFile(std::string fileUrl, bool bFixTimestamp,
                              XHttpDelegate::OnHttpDownFile onHttpDownFile) {
  Job job{{fileUrl}, bFixTimestamp, &XHttpBase::HttpDownFileTimeout};
  // Reaches the caller only while HttpNeedProgress is set, and starts over with the request of a
  // retry.
  job.onProgress = [=](float progress) { onHttpDownFile(fileUrl, XWebRet::Loading, "", progress, nullptr); };
  job.onSuccess = [=](const HttpRequest& response) {
    onHttpDownFile(fileUrl, XWebRet::ok, "", 1, response.Body());
  };
  job.onFailure = [=](const std::string& error) {
    onHttpDownFile(fileUrl, XWebRet::Error, error, 0, nullptr);
  };
  StartWebCoroutine(RunWithRetries(std::move(job)));
}

void XHttpWWW::DoHttpDownStream(std::string fileUrl, int64_t offset, int64_t length, int timeout,
                                XHttpDelegate::OnHttpDownStream onHttpDownStream) {
  const ByteRange range{offset, length};
  // No setting is named here, so the caller's time-out stays in force.
  Job job{{.url = fileUrl, .headers = {{"Range", range.HeaderValue()}}, .timeoutSeconds = timeout}, true};
  job.check = [=](const HttpRequest& response) { return range.Check(response); };
  job.onSuccess = [=](const HttpRequest& response) {
    onHttpDownStream(fileUrl, XWebRet::ok, "", range.CutFrom(response));
  };
  job.onFailure = [=](const std::string& error) {
    onHttpDownStream(fileUrl, XWebRet::Error, error, nullptr);
  };
  StartWebCoroutine(RunWithRetries(std::move(job)));
}

Engine::Task XHttpWWW::RunWithRetries(Job job) {
  co_await Engine::EndOfFrame();
  // The limit is tested after an attempt, so even a limit of 0 sends once. With 2, the second
  // failure is reported.
  for (int attempts = 1;; ++attempts) {
    // Each attempt starts from a fresh copy, since Send takes it over. A url stamped earlier would
    // already hold the field's text, and FixUrlTimestamp would leave the old time in it.
    HttpMessage message = job.message;
    if (job.fixTimestamp) message.url = FixUrlTimestamp(message.url);
    if (job.timeout) message.timeoutSeconds = this->*job.timeout;
    const auto request = HttpRequest::Send(std::move(message));
    // Waits at least one frame, and reads HttpNeedProgress each time, so it can be switched during
    // a download.
    do {
      if (job.onProgress && HttpNeedProgress) job.onProgress(request->Progress());
      co_await Engine::NextFrame();
    } while (!request->IsDone());

    std::string error = request->Error();
    if (error.empty() && job.check) error = job.check(*request);
    if (error.empty()) co_return job.onSuccess(*request);

    // The pause and the warning also follow the last attempt.
    if (HttpRetryDelayTime > 0) co_await Engine::Seconds(HttpRetryDelayTime);
    co_await Engine::EndOfFrame();
    // Counts the retries before this failure: with a limit of 2 the lines say 0/2 and 1/2.
    XLog::LogWarning(error, " | cs_retry=", attempts - 1, "/", HttpRetryCountMax, " | ", job.message.url);
    if (attempts >= HttpRetryCountMax) co_return job.onFailure(error);
  }
}

void XHttpWWW::DoHttpSignPost(std::string url, std::string content,
                              std::shared_ptr<XHttpHeaderData> headerData,
                              XHttpDelegate::OnHttpPostUrl onHttpPostUrl) {
  HttpMessage message{.url = std::move(url), .body = std::move(content)};
  OptionalText contentType;
  if (headerData) {
    for (const auto& [name, value] : *headerData->GetHeaderDic()) {
      message.SetHeader(name, value);
      // Either spelling counts, and the later one in the map wins. It is set again below under the
      // standard name.
      if (name == "Content-Type" || name == "Content_Type") contentType = value;
    }
  }
  if (contentType) message.SetHeader("Content-Type", *contentType);
  StartWebCoroutine(RunOnce(std::move(message), std::move(onHttpPostUrl)));
}

Engine::Task XHttpWWW::RunOnce(HttpMessage message, XHttpDelegate::OnHttpPostUrl callback) {
  co_await Engine::EndOfFrame();
  message.timeoutSeconds = HttpRequestTimeout;
  // Sends a copy, as the callbacks below still need the url.
  const auto request = HttpRequest::Send(message);
  co_await request;
  if (request->Failed()) co_return callback(message.url, XWebRet::Error, request->Error());
  callback(message.url, XWebRet::ok, request->Text());
}

void XHttpWWW::Describe(Engine::Class<XHttpWWW, XHttpBase>& c) {
  c.Publish("XFrameWork.XHttpWWW");
  c.Constructor<>();
  c.Method<&XHttpWWW::DoHttpGetUrl>("DoHttpGetUrl");
  c.Method<&XHttpWWW::DoHttpPostUrl>("DoHttpPostUrl");
  c.Method<&XHttpWWW::DoHttpSignPost>("DoHttpSignPost");
  c.Method<&XHttpWWW::DoHttpDownFile>("DoHttpDownFile");
  c.Method<&XHttpWWW::DoHttpDownStream>("DoHttpDownStream");
}
ENGINE_CLASS(XHttpWWW);

}  // namespace XFrameWork
