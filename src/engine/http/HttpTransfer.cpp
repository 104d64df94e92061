#include "engine/http/HttpTransfer.h"

#include <csignal>
#include <list>
#include <optional>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/http/BodyDecoder.h"

namespace Engine {
namespace {

constexpr long kMaxRedirects = 32;
constexpr long kReadSize = 512 * 1024;
// The most room that is set aside on a server's word alone.
constexpr curl_off_t kMaxReserve = 256 << 20;

void Finish(HttpTransfer& transfer, std::string error) {
  if (error.empty()) transfer.progress = 1;
  transfer.response.error = std::move(error);
  transfer.done = true;
  transfer.done.notify_all();
}

std::string HeaderLine(const std::string& name, const std::string& value) {
  const auto breaksName = [](unsigned char c) { return c <= ' ' || c == ':' || c == ';' || c > '~'; };
  if (name.empty() || std::ranges::any_of(name, breaksName)) {
    throw FormatError("a header's name is empty or holds an illegal character");
  }
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != value.npos) {
    throw FormatError(fmt::format("the header '{}' holds a line break or a zero byte", name));
  }
  // To the library "Name:" means "leave this header out".
  return Trim(value).empty() ? name + ';' : name + ": " + value;
}

std::string HostsWithoutProxy() {
  const char* listed = std::getenv("no_proxy");
  if (!listed) listed = std::getenv("NO_PROXY");
  if (listed && listed == std::string_view("*")) return listed;
  return fmt::format("localhost,127.0.0.1,::1,{}", listed ? listed : "");
}

// One transfer while the library runs it.
class Exchange {
 public:
  Exchange(CURLM* multi, std::shared_ptr<HttpTransfer> transfer)
      : mMulti(multi), mTransfer(std::move(transfer)) {
    SetRules();
    SetMessage(mTransfer->message);
    Set(CURLOPT_ERRORBUFFER, mErrorText.data());
    Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (curl_multi_add_handle(mMulti, mEasy.get()) != CURLM_OK) throw IoError("cannot start the request");
  }
  ~Exchange() { curl_multi_remove_handle(mMulti, mEasy.get()); }

  bool Owns(CURL* easy) const { return easy == mEasy.get(); }
  bool IsAborted() const { return mTransfer->aborted; }

  void End(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(mEasy.get(), CURLINFO_RESPONSE_CODE, &status);
    mTransfer->response.status = static_cast<int>(status);
    if (result == CURLE_OK && mDecoder) Guard([&] { mDecoder->CheckWhole(); });
    if (!mFailure.empty()) {
      Finish(*mTransfer, mFailure);
    } else if (result != CURLE_OK) {
      Finish(*mTransfer, mErrorText[0] ? mErrorText.data() : curl_easy_strerror(result));
    } else {
      Finish(*mTransfer, status >= 400 ? fmt::format("HTTP status {}", status) : "");
    }
  }

 private:
  void Set(CURLoption option, auto value) {
    const CURLcode result = curl_easy_setopt(mEasy.get(), option, value);
    if (result != CURLE_OK) throw IoError(curl_easy_strerror(result));
  }

  void SetRules() {
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (const char* authorities = std::getenv("SSL_CERT_FILE")) Set(CURLOPT_CAINFO, authorities);
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    Set(CURLOPT_BUFFERSIZE, kReadSize);
    // Without it, ending a transfer waits for its name lookup, and holds up all the others.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
  }

  void SetMessage(const HttpMessage& message) {
    Set(CURLOPT_URL, EscapeUrl(message.url).c_str());
    Set(CURLOPT_TIMEOUT, std::clamp<long>(message.timeoutSeconds, 0, INT32_MAX / 1000));
    for (const auto& [name, value] : message.headers) AddHeader(HeaderLine(name, value));
    const auto isType = [](const auto& header) { return EqualsIgnoringCase(header.first, "Content-Type"); };
    if (message.body && std::ranges::none_of(message.headers, isType)) {
      AddHeader(HeaderLine("Content-Type", message.bodyType));
    }
    SetEncodings(message.headers);
    AddHeader("Expect:");
    Set(CURLOPT_HTTPHEADER, mHeaders.get());
    if (message.body) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(message.body->size()));
      Set(CURLOPT_POSTFIELDS, message.body->data());
    }
  }

  // A body comes decoded from whatever encoding `BodyDecoder` knows, also where the caller asked for one in
  // its own header or the server used one unasked. The library could decode them too, but it takes a
  // compressed stream that stops early for a whole one. A range is a piece of the stored bytes, so it asks
  // for them as they are, and fails when they come compressed all the same: those bytes would not join up
  // into the file.
  void SetEncodings(const NamedTexts& headers) {
    const auto named = [&](std::string_view name) {
      return std::ranges::any_of(headers,
                                 [&](const auto& header) { return EqualsIgnoringCase(header.first, name); });
    };
    mRanged = named("Range");
    if (!named("Accept-Encoding")) {
      AddHeader(fmt::format("Accept-Encoding: {}", mRanged ? "identity" : BodyDecoder::kKnownEncodings));
    }
    Set(CURLOPT_HTTP_CONTENT_DECODING, 0L);
  }

  // Of the reply whose body is coming, after any redirects; all the headers of that name, joined.
  std::string ContentEncoding() {
    std::vector<std::string> values;
    for (size_t i = 0;; ++i) {
      curl_header* header = nullptr;
      const CURLHcode found = curl_easy_header(mEasy.get(), "Content-Encoding", i, CURLH_HEADER, -1, &header);
      // Without it a compressed body would pass for the plain one.
      if (found == CURLHE_NOT_BUILT_IN)
        throw NotSupportedError("the HTTP library cannot show a reply's headers");
      if (found != CURLHE_OK) return Join(values, ", ");
      values.emplace_back(header->value);
    }
  }

  BodyDecoder& Decoder() {
    if (mDecoder) return *mDecoder;
    const std::string encodings = ContentEncoding();
    if (mRanged && !BodyDecoder::IsIdentity(encodings)) {
      throw IoError(
          fmt::format("the range came with the Content-Encoding '{}', not as the stored bytes", encodings));
    }
    return mDecoder.emplace(encodings);
  }

  void AddHeader(const std::string& line) {
    curl_slist* head = curl_slist_append(mHeaders.get(), line.c_str());
    if (!head) throw std::bad_alloc();
    if (!mHeaders) mHeaders.reset(head);
  }

  // The announced length and the count received are both of the bytes on the wire, before decoding.
  void Append(ByteSpan piece) {
    BodyDecoder& decoder = Decoder();
    curl_off_t announced = 0, received = 0;
    curl_easy_getinfo(mEasy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    curl_easy_getinfo(mEasy.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
    Bytes& body = *mTransfer->response.body;
    body.reserve(std::clamp<curl_off_t>(announced, 0, kMaxReserve));
    decoder.Decode(piece, body);
    if (announced > 0) mTransfer->progress = std::min(1.0f, static_cast<float>(received) / announced);
  }

  static size_t Receive(char* data, size_t, size_t size, void* self) {
    Exchange& exchange = *static_cast<Exchange*>(self);
    return exchange.Guard([&] { exchange.Append(AsBytes({data, size})); }) ? size : CURL_WRITEFUNC_ERROR;
  }

  // Runs `step`, and keeps its failure as the transfer's. False when it failed.
  bool Guard(const auto& step) {
    try {
      step();
      return true;
    } catch (const Error& error) {
      mFailure = error.what();
    } catch (const std::bad_alloc&) {
      // The library names the failure.
    }
    return false;
  }

  CURLM* mMulti;
  std::shared_ptr<HttpTransfer> mTransfer;
  bool mRanged = false;
  // Made with the first piece of the body, once the reply's headers are all in.
  std::optional<BodyDecoder> mDecoder;
  // Told in place of the library's.
  std::string mFailure;
  std::array<char, CURL_ERROR_SIZE> mErrorText{};
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> mHeaders{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> mEasy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

class HttpTransferThread::Loop {
 public:
  Loop() {
    // The TLS library writes with plain `write`, which would end the process when a peer has gone.
    std::signal(SIGPIPE, SIG_IGN);
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) mMulti.reset(curl_multi_init());
    if (!mMulti) throw IoError("cannot start the HTTP library");
  }

  void Add(std::shared_ptr<HttpTransfer> transfer) {
    const std::lock_guard lock(mMutex);
    mWaiting.push_back(std::move(transfer));
    Wake();
  }

  void Wake() { curl_multi_wakeup(mMulti.get()); }

  void Run(std::stop_token stop) {
    const std::stop_callback wake(stop, [this] { Wake(); });
    while (!stop.stop_requested()) {
      for (const auto& transfer : TakeWaiting()) Begin(transfer);
      mRunning.remove_if([](const Exchange& exchange) { return exchange.IsAborted(); });
      int count = 0;
      curl_multi_perform(mMulti.get(), &count);
      EndFinished();
      curl_multi_poll(mMulti.get(), nullptr, 0, 60'000, nullptr);
    }
  }

 private:
  std::vector<std::shared_ptr<HttpTransfer>> TakeWaiting() {
    const std::lock_guard lock(mMutex);
    return std::exchange(mWaiting, {});
  }

  void Begin(const std::shared_ptr<HttpTransfer>& transfer) {
    if (transfer->aborted) return;
    try {
      if (transfer->message.allowLocal && IsLocalAddress(transfer->message.url)) {
        *transfer->response.body = ReadLocalAddress(transfer->message.url);
        transfer->response.status = 200;
        Finish(*transfer, "");
      } else {
        mRunning.emplace_back(mMulti.get(), transfer);
      }
    } catch (const std::exception& error) {
      Finish(*transfer, error.what());
    }
  }

  void EndFinished() {
    int left = 0;
    while (const CURLMsg* news = curl_multi_info_read(mMulti.get(), &left)) {
      const auto exchange =
          std::ranges::find_if(mRunning, [&](auto& each) { return each.Owns(news->easy_handle); });
      exchange->End(news->data.result);
      mRunning.erase(exchange);
    }
  }

  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> mMulti{nullptr, curl_multi_cleanup};
  std::list<Exchange> mRunning;
  std::mutex mMutex;
  std::vector<std::shared_ptr<HttpTransfer>> mWaiting;
};

std::shared_ptr<HttpTransferThread> HttpTransferThread::Instance() {
  static const auto instance = std::make_shared<HttpTransferThread>();
  return instance;
}

HttpTransferThread::HttpTransferThread()
    : mLoop(std::make_unique<Loop>()), mThread([this](std::stop_token stop) { mLoop->Run(stop); }) {}

HttpTransferThread::~HttpTransferThread() = default;

void HttpTransferThread::Start(std::shared_ptr<HttpTransfer> transfer) { mLoop->Add(std::move(transfer)); }

void HttpTransferThread::Abort(HttpTransfer& transfer) {
  transfer.aborted = true;
  mLoop->Wake();
}

}  // namespace Engine
