/*
 * Plays a server with plain blocking sockets on the loopback address. The constructor binds the
 * listener and sets how connection attempts fare; after that the test calls Accept and exchanges
 * bytes over the one current connection. Failing system calls become std::system_error through
 * Checked, and socket timeouts turn a stuck wait into such a failure.
 */
#include "support/TcpPeer.h"

#include <system_error>
#include <utility>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {
namespace {

auto Checked(auto result, const char* call) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), call);
  return result;
}

void SetOption(int socket, int level, int option, auto value) {
  Checked(setsockopt(socket, level, option, &value, sizeof value), "setsockopt");
}

// Accepted connections inherit these options.
int NewSocket() {
  const int made = Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket");
  SetOption(made, SOL_SOCKET, SO_RCVTIMEO, timeval{30, 0});
  SetOption(made, SOL_SOCKET, SO_SNDTIMEO, timeval{30, 0});
  // Small sends leave at once instead of waiting to be merged.
  SetOption(made, IPPROTO_TCP, TCP_NODELAY, 1);
  return made;
}

}  // namespace

TcpPeer::TcpPeer(Manner manner) : mListener(NewSocket()) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* any = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  Checked(bind(mListener, any, size), "bind");
  // Binding to port 0 lets the system choose; the address is read back to learn which port it
  // took.
  Checked(getsockname(mListener, any, &size), "getsockname");
  mPort = ntohs(address.sin_port);

  // The port stays bound but nobody listens on it, so the system refuses connections.
  if (manner == Manner::Refuses) return;
  Checked(listen(mListener, manner == Manner::Accepts ? 16 : 0), "listen");
  if (manner == Manner::NeverAnswers) {
    // With its queue of one full, the system drops further attempts without a word.
    mConnection = NewSocket();
    // The system completes this handshake without an accept, so the connection stays in the queue
    // and fills it.
    Checked(connect(mConnection, any, size), "connect");
  }
}

TcpPeer::~TcpPeer() {
  Close();
  close(mListener);
}

void TcpPeer::Accept() {
  Close();
  mConnection = Checked(accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC), "accept");
}

void TcpPeer::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    // send may take just part of the data, so the rest goes round again. MSG_NOSIGNAL makes a
    // closed peer an error instead of a SIGPIPE that would kill the test.
    bytes.remove_prefix(Checked(send(mConnection, bytes.data(), bytes.size(), MSG_NOSIGNAL), "send"));
  }
}

std::string TcpPeer::Receive(size_t count) {
  std::string bytes(count, '\0');
  size_t filled = 0;
  while (filled < count) {
    const ssize_t arrived = recv(mConnection, &bytes[filled], count - filled, 0);
    // An orderly close and a reset both end the data; other errors, timeouts included, throw.
    if (arrived == 0 || (arrived < 0 && errno == ECONNRESET)) break;
    filled += Checked(arrived, "recv");
  }
  return bytes.substr(0, filled);
}

std::string TcpPeer::ReceiveThrough(std::string_view ending) {
  std::string bytes;
  while (!bytes.ends_with(ending)) {
    // Reading single bytes leaves whatever follows the ending in the socket for the next call.
    const std::string next = Receive(1);
    if (next.empty()) break;
    bytes += next;
  }
  return bytes;
}

void TcpPeer::Close() {
  // Storing -1 makes a second Close do nothing.
  if (mConnection >= 0) close(std::exchange(mConnection, -1));
}

void TcpPeer::Reset() {
  // Lingering for zero seconds makes close send a reset and drop unsent data.
  SetOption(mConnection, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
  Close();
}

}  // namespace Testing
