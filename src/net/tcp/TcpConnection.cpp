#include "net/tcp/TcpConnection.h"

#include <utility>

#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/format.h>

#include "core/config/ResultCodes.h"
#include "engine/base/Error.h"
#include "net/tcp/FrameCutter.h"

namespace XFrameWork {

using asio::ip::tcp;

class TcpConnection::State {
 public:
  explicit State(Listener& listener) : mListener(&listener) {}

  void Run(const std::string& address, int port, int timeout) {
    Attempt(XNetRet::ConnectException, [&] { Connect(Resolve(address, port), timeout); });
    mContext.run();
  }

  bool IsOpen() const { return mOpen; }

  void PostWrite(Engine::Bytes bytes) {
    asio::post(mContext, [this, bytes = std::move(bytes)]() mutable {
      mOutbox.push_back(std::move(bytes));
      if (mOutbox.size() == 1) Flush();
    });
  }

  void Abandon() {
    const auto lock = Lock();
    mListener = nullptr;
    asio::post(mContext, [this] { Close(); });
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

  void Attempt(int failureRet, auto&& step) {
    try {
      step();
    } catch (const std::exception& error) {
      Fail(error.what(), failureRet);
    }
  }

  void Close() {
    asio::error_code ignored;
    mSocket.close(ignored);
    mDeadline.cancel();
  }

  // The addresses that are of the same family as the first.
  std::vector<tcp::endpoint> Resolve(const std::string& address, int port) {
    if (!std::in_range<uint16_t>(port)) throw Engine::RangeError(fmt::format("{} is not a port", port));
    std::vector<tcp::endpoint> endpoints;
    if (address.empty() || address.find('\0') != address.npos) return endpoints;
    for (const auto& entry :
         tcp::resolver(mContext).resolve(address, std::to_string(port), tcp::resolver::numeric_service)) {
      if (endpoints.empty() || entry.endpoint().protocol() == endpoints.front().protocol())
        endpoints.push_back(entry);
    }
    return endpoints;
  }

  void Connect(const std::vector<tcp::endpoint>& endpoints, int timeout) {
    if (endpoints.empty()) return Fail("host invalid", XNetRet::HostInvalid);
    if (!Tell([&](Listener& listener) { listener.OnSocketResolved(endpoints.front().address().is_v6()); }))
      return;

    asio::async_connect(mSocket, endpoints, [this](asio::error_code error, const tcp::endpoint&) {
      Attempt(XNetRet::OnConnectException, [&] { OnConnected(error); });
    });
    if (timeout < 0) return;
    mDeadline.expires_after(std::chrono::milliseconds(timeout));
    mDeadline.async_wait([this](asio::error_code cancelled) {
      if (!cancelled && !mOpen) Fail("ConnectTimeout", XNetRet::ConnectTimeout);
    });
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
    Attempt(XNetRet::ReadException, [this] { SocketRead(); });
  }

  void SocketRead() {
    mSocket.async_read_some(asio::buffer(mByteReadBuffer), [this](asio::error_code error, size_t size) {
      Attempt(XNetRet::OnReadException, [&] { OnSocketRead(error, size); });
    });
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
        return mSocket.async_wait(tcp::socket::wait_write, [this](asio::error_code) { Flush(); });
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

  asio::io_context mContext{1};
  tcp::socket mSocket{mContext};
  asio::steady_timer mDeadline{mContext};
  std::array<uint8_t, MAX_BUFF_READ> mByteReadBuffer{};
  FrameCutter mCutter;
  std::deque<Engine::Bytes> mOutbox;
  // How much of the outbox's first entry has left.
  size_t mWritten = 0;
};

std::unique_lock<std::recursive_mutex> TcpConnection::Lock() {
  // Never destroyed: a lookup may return while the process exits.
  static auto& mutex = *new std::recursive_mutex;
  return std::unique_lock(mutex);
}

TcpConnection::TcpConnection(Listener& listener) : mState(std::make_shared<State>(listener)) {}

TcpConnection::~TcpConnection() { mState->Abandon(); }

void TcpConnection::Start(std::string address, int port, int timeout) {
  std::thread(&State::Run, mState, std::move(address), port, timeout).detach();
}

bool TcpConnection::IsOpen() const { return mState->IsOpen(); }

void TcpConnection::Write(Engine::Bytes bytes) { mState->PostWrite(std::move(bytes)); }

}  // namespace XFrameWork
