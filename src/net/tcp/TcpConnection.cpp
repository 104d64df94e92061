#include "net/tcp/TcpConnection.h"

// Handlers are handed over under Asio's own mutex. ThreadSanitizer cannot follow the fences that it adds to
// that.
#define ASIO_DISABLE_FENCED_BLOCK

#include <cstring>
#include <utility>

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/format.h>
#include <netdb.h>

#include "core/config/ResultCodes.h"
#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"
#include "net/tcp/FrameCutter.h"

namespace XFrameWork {

namespace {

using asio::ip::tcp;

// Runs all sockets. At exit it finishes the writes and closes that were asked for, and ends.
class NetworkThread {
 public:
  static asio::io_context& Context() {
    // Never destroyed: a connection may outlive the thread.
    static auto& context = *new asio::io_context(1);
    static const NetworkThread thread(context);
    return context;
  }

 private:
  explicit NetworkThread(asio::io_context& context)
      : mContext(context), mThread([&context, idleToo = asio::make_work_guard(context)] { context.run(); }) {}
  ~NetworkThread() {
    asio::post(mContext, [this] { mContext.stop(); });
  }

  asio::io_context& mContext;
  std::jthread mThread;
};

struct Lookup {
  // Those of the same family as the first.
  std::vector<tcp::endpoint> endpoints;
  // Empty unless the lookup failed.
  std::string problem;
};

// Not Asio's resolver, whose thread is joined at exit, and which has every lookup wait for the one before.
Lookup LookUp(const std::string& address, uint16_t port) {
  if (address.empty() || address.find('\0') != address.npos) return {};
  const addrinfo wanted{.ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  if (const int error = getaddrinfo(address.c_str(), nullptr, &wanted, &first))
    return {{}, gai_strerror(error)};
  const Engine::ScopeExit release([first] { freeaddrinfo(first); });

  Lookup lookup;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
    if (entry->ai_family != first->ai_family) continue;
    tcp::endpoint& endpoint = lookup.endpoints.emplace_back();
    std::memcpy(endpoint.data(), entry->ai_addr, entry->ai_addrlen);
    endpoint.port(port);
  }
  return lookup;
}

}  // namespace

// Each pending handler shares it.
class TcpConnection::State : public std::enable_shared_from_this<State> {
 public:
  explicit State(Listener& listener) : mListener(&listener) {}

  bool IsOpen() const { return mOpen; }

  void PostConnect(Lookup lookup, int timeout) {
    Post(XNetRet::ConnectException,
         [this, lookup = std::move(lookup), timeout] { Connect(lookup, timeout); });
  }

  void PostWrite(Engine::Bytes bytes) {
    Post(XNetRet::WriteException, [this, bytes = std::move(bytes)]() mutable {
      mOutbox.push_back(std::move(bytes));
      if (mOutbox.size() == 1) Flush();
    });
  }

  void Abandon() {
    const auto lock = Lock();
    mListener = nullptr;
    asio::post(mSocket.get_executor(), [self = shared_from_this()] { self->Close(); });
  }

 private:
  // False when nobody listens any more.
  bool Tell(auto&& call) {
    const auto lock = Lock();
    if (mListener) call(*mListener);
    return mListener != nullptr;
  }

  void Fail(const std::string& tips, int ret) {
    Close();
    const auto lock = Lock();
    if (Listener* listener = std::exchange(mListener, nullptr)) listener->OnSocketFailure(tips, ret);
  }

  // A handler that keeps the state alive, and ends the connection with `failureRet` when `step` throws.
  template <class Step>
  auto Handler(int failureRet, Step step) {
    return [ self = shared_from_this(), failureRet, step = std::move(step) ](
        auto... results) mutable requires std::invocable<Step&, decltype(results)...> {
      try {
        step(results...);
      } catch (const std::exception& error) {
        self->Fail(error.what(), failureRet);
      }
    };
  }

  template <class Step>
  void Post(int failureRet, Step step) {
    asio::post(mSocket.get_executor(), Handler(failureRet, std::move(step)));
  }

  void Close() {
    asio::error_code ignored;
    mSocket.close(ignored);
    mDeadline.cancel();
  }

  void Connect(const Lookup& lookup, int timeout) {
    if (!lookup.problem.empty()) return Fail(lookup.problem, XNetRet::ConnectException);
    if (lookup.endpoints.empty()) return Fail("host invalid", XNetRet::HostInvalid);
    const bool ipv6 = lookup.endpoints.front().address().is_v6();
    if (!Tell([ipv6](Listener& listener) { listener.OnSocketResolved(ipv6); })) return;

    const auto onConnected = [this](asio::error_code error, const tcp::endpoint&) { OnConnected(error); };
    asio::async_connect(mSocket, lookup.endpoints, Handler(XNetRet::OnConnectException, onConnected));
    if (timeout < 0) return;
    mDeadline.expires_after(std::chrono::milliseconds(timeout));
    mDeadline.async_wait(Handler(XNetRet::ConnectException, [this](asio::error_code cancelled) {
      if (!cancelled && !mOpen) Fail("ConnectTimeout", XNetRet::ConnectTimeout);
    }));
  }

  void OnConnected(asio::error_code error) {
    mDeadline.cancel();
    if (error) throw std::system_error(error);
    mSocket.remote_endpoint(error);
    if (error) return Fail("ConnectFailed", XNetRet::ConnectFailed);
    mSocket.set_option(tcp::no_delay(true));
    mSocket.non_blocking(true);
    Tell([this](Listener& listener) {
      mOpen = true;
      listener.OnSocketConnect();
    });
    Post(XNetRet::ReadException, [this] { SocketRead(); });
  }

  void SocketRead() {
    const auto onRead = [this](asio::error_code error, size_t size) { OnSocketRead(error, size); };
    mSocket.async_read_some(asio::buffer(mByteReadBuffer), Handler(XNetRet::OnReadException, onRead));
  }

  void OnSocketRead(asio::error_code error, size_t size) {
    if (error == asio::error::not_connected) return Fail("ReadLost", XNetRet::ReadException);
    if (error == asio::error::eof) return Fail("ReadWrongSize", XNetRet::ReadWrongSize);
    if (error) throw std::system_error(error);
    OnReceive(Engine::ByteSpan(mByteReadBuffer).first(size));
    SocketRead();
  }

  void OnReceive(Engine::ByteSpan bytes) {
    while (auto body = mCutter.Next(bytes)) {
      Tell([&](Listener& listener) { listener.OnSocketMessage(std::move(*body)); });
    }
  }

  // Hands the system all that it takes now, so that a close right behind several writes loses none of them.
  void Flush() {
    while (!mOutbox.empty()) {
      asio::error_code error;
      mWritten += mSocket.write_some(asio::buffer(mOutbox.front()) + mWritten, error);
      if (error == asio::error::would_block) {
        return mSocket.async_wait(tcp::socket::wait_write,
                                  Handler(XNetRet::OnWriteException, [this](asio::error_code) { Flush(); }));
      }
      if (error) return Fail(error.message(), XNetRet::OnWriteException);
      if (mWritten == mOutbox.front().size()) {
        mOutbox.pop_front();
        mWritten = 0;
      }
    }
  }

  // Written under `Lock`.
  Listener* mListener;
  bool mOpen = false;

  tcp::socket mSocket{NetworkThread::Context()};
  asio::steady_timer mDeadline{NetworkThread::Context()};
  std::array<uint8_t, MAX_BUFF_READ> mByteReadBuffer{};
  FrameCutter mCutter;
  std::deque<Engine::Bytes> mOutbox;
  // How much of the outbox's first entry has left.
  size_t mWritten = 0;
};

std::unique_lock<std::recursive_mutex> TcpConnection::Lock() {
  // Never destroyed: the network thread may need it while the process exits.
  static auto& mutex = *new std::recursive_mutex;
  return std::unique_lock(mutex);
}

TcpConnection::TcpConnection(Listener& listener) : mState(std::make_shared<State>(listener)) {}

TcpConnection::~TcpConnection() { mState->Abandon(); }

void TcpConnection::Start(std::string address, int port, int timeout) {
  if (!std::in_range<uint16_t>(port))
    throw Engine::RangeError(fmt::format("{} is not a port: it must be from 0 to 65535", port));
  std::thread([waiting = std::weak_ptr(mState), address = std::move(address), port, timeout] {
    Lookup lookup = LookUp(address, static_cast<uint16_t>(port));
    if (const auto state = waiting.lock()) state->PostConnect(std::move(lookup), timeout);
  }).detach();
}

bool TcpConnection::IsOpen() const { return mState->IsOpen(); }

void TcpConnection::Write(Engine::Bytes bytes) { mState->PostWrite(std::move(bytes)); }

}  // namespace XFrameWork
