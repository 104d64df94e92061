#pragma once

#include <string>

namespace Testing {

// The far end of a TCP connection, on a loopback port that the system picks, worked by the test's own thread.
// A call that waits throws after half a minute.
class TcpPeer {
 public:
  enum class Manner { Accepts, Refuses, NeverAnswers };

  explicit TcpPeer(Manner manner = Manner::Accepts);
  ~TcpPeer();
  TcpPeer(const TcpPeer&) = delete;

  int Port() const { return mPort; }

  // Takes the next connection, in place of the one before.
  void Accept();
  void Send(std::string_view bytes);
  // Fewer than `count` bytes only when the other end has closed.
  std::string Receive(size_t count);
  std::string ReceiveThrough(std::string_view ending);
  void Close();
  // Ends the connection the way a crashed server does.
  void Reset();

 private:
  int mListener;
  int mPort;
  int mConnection = -1;
};

}  // namespace Testing
