/*
 * Checks the TCP client from cutting the byte stream into bodies up to the codes that reach the
 * script. The FrameCutter tests need no socket; the others connect a client, made through
 * XNetworkManager, to a TcpPeer in the same process. Bodies and codes pass through a queue that is
 * emptied in frames, so a test decides when the script hears of them. The script's handler notes
 * them in `heard`, and Hear waits for a number of entries and clears it.
 */
#include <arpa/inet.h>

#include "engine/script/Convert.h"
#include "net/XNetworkManager.h"
#include "net/tcp/FrameCutter.h"
#include "support/EngineTest.h"
#include "support/TcpPeer.h"

namespace XFrameWork {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::TcpPeer;

// The frame that the client reads: four bytes of length, highest first, then the body. What the
// client writes has a length of only two bytes.
std::string Framed(std::string_view body) {
  const uint32_t length = htonl(body.size());
  return std::string(reinterpret_cast<const char*>(&length), 4).append(body);
}

// One read can complete several bodies. Next takes what it needs from the front of `input` and
// gives nothing once the rest is no whole body.
std::vector<std::string> Cut(FrameCutter& cutter, std::string_view read) {
  std::vector<std::string> bodies;
  Engine::ByteSpan input = Engine::AsBytes(read);
  while (const auto body = cutter.Next(input)) bodies.emplace_back(Engine::AsText(*body));
  return bodies;
}

// Each body comes out with the read that brings its last byte, an empty one with its length.
TEST(FrameCutter, FindsEachBodyWithTheReadThatCompletesIt) {
  // Covers a zero byte inside a body, two empty bodies in a row, a length that needs two bytes,
  // and an empty body at the very end.
  const std::vector<std::string> bodies = {"a\0b"s, "", "", std::string(300, 'x'), "z", ""};
  std::string stream;
  std::vector<size_t> ends;
  for (const std::string& body : bodies) ends.push_back((stream += Framed(body)).size());
  for (size_t readSize = 1; readSize <= stream.size(); ++readSize) {
    FrameCutter cutter;
    std::vector<std::string> found;
    for (size_t at = 0; at < stream.size(); at += readSize) {
      std::ranges::copy(Cut(cutter, stream.substr(at, readSize)), std::back_inserter(found));
      // Counts the bodies whose last byte has been read. The first frames end at 7 and 11, so with
      // reads of 4 bytes none is whole after the first read and one is after the second, at 8.
      const size_t whole = std::ranges::upper_bound(ends, at + readSize) - ends.begin();
      ASSERT_EQ(found, std::vector(bodies.begin(), bodies.begin() + whole)) << readSize << " " << at;
    }
  }
}

TEST(FrameCutter, RefusesANegativeLengthOnceItIsWhole) {
  FrameCutter cutter;
  // Three bytes could still be the start of a length and are not judged; the fourth makes it -1.
  EXPECT_THAT(Cut(cutter, "\xFF\xFF\xFF"), ElementsAre());
  EXPECT_THROW(Cut(cutter, "\xFF"), Engine::FormatError);
}

// The script's table notes each code, and each body in its place.
class TcpThread : public Testing::EngineTest {
 protected:
  TcpThread() {
    Lua().Globals().Set("port", peer.Port());
    // Code 101 brings a body, which is noted as text; other codes are noted as numbers. `react` is
    // a hook that a test may define to act inside the handler. `open` replaces client 7 and sets
    // how many messages a frame may send and receive.
    Eval(R"(
      Net, heard, tcp = XFrameWork.XNetworkManager, {}, {}
      function tcp:ZeltoOnTcpNotify(code, reader)
        assert(self == tcp and reader:GetNetRet() == code and reader:GetMsgId() == (code == 101 and 2 or 0))
        heard[#heard + 1] = code == 101 and reader:AsLuaByteBuffer() or code
        if react then react(heard[#heard]) end
      end
      function open(sends, receives)
        Net.NewGameSocket(7, sends, receives)
        client = Net.BindLua_Tcp(7, tcp)
      end
      function send(body)
        local writer = XFrameWork.XProtoBufWriter.New()
        writer:WriteLuaByteBuffer(body)
        Net.TcpSend(7, writer)
        return writer
      end
      open(6, 10))");
  }

  std::string TakeHeard() { return Eval("local all = table.concat(heard, ' ') heard = {} return all"); }

  // Returns everything noted, not just `count` entries, so a surplus notification spoils the
  // caller's comparison.
  std::string Hear(int count) {
    RunUntil([&] { return std::stoi(Eval("return #heard")) >= count; });
    return TakeHeard();
  }

  void Connect() {
    Eval("assert(Net.TcpConnect(7, '127.0.0.1', port))");
    peer.Accept();
    ASSERT_EQ(Hear(1), "1");
  }

  // Once the client has closed in its turn, all that was sent and the closing code are in its queue.
  void QueueWithoutFrames(std::string_view bytes) {
    // The four bytes are a length of -1, on which the client closes the connection by itself; no
    // frame is needed for that.
    peer.Send(std::string(bytes) + "\xFF\xFF\xFF\xFF!");
    ASSERT_EQ(peer.Receive(1), "");
    bool logged = false;
    // Log lines left by an earlier disconnect would end this wait too soon, so a test that caused
    // one must take them first.
    while (!logged) {
      for (const auto& line : TakeLines(Engine::LogType::Log)) logged |= line.starts_with("Disconnect | ");
    }
    // Taking the lock waits for a thread that is still reporting the end, whose log line may come
    // before its code is queued.
    const auto reported = TcpConnection::Lock();
  }

  Engine::Handle<XNetworkManager> manager = Spawn<XNetworkManager>();
  TcpPeer peer;
};

TEST_F(TcpThread, CarriesBodiesBothWays) {
  Connect();
  // Single bytes make it likely that lengths and bodies are split between reads.
  for (const char byte : Framed("a\0b"s) + Framed("second") + Framed("")) peer.Send({&byte, 1});
  EXPECT_EQ(Hear(3), "a\0b second "s);

  Eval(R"(send "x\0" send "" send(("y"):rep(65536)) send(("z"):rep(65535)))");
  RunFrames();
  // The body of 65536 bytes does not fit the two-byte length and is left out with an error, so the
  // next length is 0xFFFF, that of the body with 65535.
  EXPECT_EQ(peer.Receive(8), "\0\2x\0\0\0\xFF\xFF"s);
  EXPECT_TRUE(peer.Receive(65535) == std::string(65535, 'z'));
  EXPECT_THAT(TakeErrors(), ElementsAre("SocketWrite dataBytes len more than 65535!"));

  EXPECT_EQ(Eval("return Net.TcpConnect(7, '127.0.0.1', port), client:IsIpv6(), client:GetSocketKey()"),
            "true false 7");
  EXPECT_THAT(TakeLines(Engine::LogType::Log),
              ElementsAre("try connected", "OnSocketConnect client.Connected true", "already connected"));
}

TEST_F(TcpThread, WritesKeepTheirOrderWhileThePeerStalls) {
  // The limit lets the 250 messages, over 15 million bytes, go out within a few frames while the
  // peer reads nothing. Each body repeats its own number, so a lost or swapped piece is noticed.
  Eval("open(1000, 10)");
  Connect();
  Eval("for i = 1, 250 do send(string.char(i):rep(0xF0F0)) end");
  RunFrames(3);
  for (int i = 1; i <= 250; ++i) {
    ASSERT_TRUE(peer.Receive(2 + 0xF0F0) == "\xF0\xF0" + std::string(0xF0F0, static_cast<char>(i))) << i;
  }
}

TEST_F(TcpThread, WhatWasWrittenOutlivesADisconnect) {
  Connect();
  // OnNetworkUpdate writes a and b to the connection. The third message is still in the queue when
  // the disconnect comes, and is dropped.
  Eval("send 'a' send 'b' client:OnNetworkUpdate() send 'queued only' Net.TcpDisconnect(7)");
  EXPECT_EQ(peer.Receive(100), "\0\1a\0\1b"s);
  EXPECT_EQ(Hear(1), "-100");
}

TEST_F(TcpThread, EachEndHasItsCodeAndTheClientConnectsAgain) {
  // Bodies that came before the end must be heard before its code. The words 'reset' and 'silent'
  // are put into `heard` by hand to fill the first of the two places that Hear(2) waits for.
  const std::pair<std::function<void()>, const char*> endings[] = {
      {[&] { peer.Send(Framed("last") + "\0\0\0\x09half"s), peer.Close(); }, "last -23"},
      {[&] { peer.Send(Framed("last") + "\x80\0\0\0!"s); }, "last -22"},
      {[&] { peer.Reset(), Eval("heard = {'reset'}"); }, "reset -22"},
      {[&] { Eval("Net.TcpDisconnect(7) Net.TcpDisconnect(7)"); }, "-100 -100"},
      {[&] { Eval("client:Disconnect('silent', 0) heard = {'silent'} send 'a' send 'b'"); }, "silent -31"},
  };
  for (const auto& [end, expected] : endings) {
    Connect();
    end();
    EXPECT_EQ(Hear(2), expected);
  }
  EXPECT_THAT(TakeLines(Engine::LogType::Log), Contains("Disconnect | ReadWrongSize"));
}

TEST_F(TcpThread, EachFailedAttemptHasItsCodeAndFreesTheGate) {
  const TcpPeer refusing(TcpPeer::Manner::Refuses);
  const TcpPeer silent(TcpPeer::Manner::NeverAnswers);
  Lua().Globals().Set("refusing", refusing.Port());
  Lua().Globals().Set("silent", silent.Port());
  // One case each for an empty address, an impossible port, an unknown name, a timeout, a refusal
  // and a send before the connection stands. A timeout of -1 keeps the last attempt waiting, so
  // its code comes from the send.
  const std::pair<const char*, const char*> attempts[] = {
      {"client:Connect('', port, 5000)", "-101"},
      {"client:Connect('127.0.0.1', 65536, 5000)", "-102"},
      {"client:Connect('not a name', port, 5000)", "-102"},
      {"client:Connect('127.0.0.1', silent, 20)", "-103"},
      {"client:Connect('127.0.0.1', refusing, 5000)", "-105"},
      {"client:Connect('127.0.0.1', silent, -1) send 'too early'", "-31"},
  };
  for (const auto& [attempt, code] : attempts) {
    Eval(attempt);
    EXPECT_EQ(Hear(1), code) << attempt;
  }
  // If one of the failures had kept the gate closed, this connection could not start.
  Connect();
}

TEST_F(TcpThread, ALiveAttemptHoldsTheGateAndAnAbandonedOneDoesNot) {
  const TcpPeer silent(TcpPeer::Manner::NeverAnswers);
  Lua().Globals().Set("silent", silent.Port());
  for (const char* abandon : {"Net.TcpDisconnect(7)", "open(6, 10)", "Net.TcpDestroy(7) open(6, 10)"}) {
    Eval("open(6, 10) client:Connect('127.0.0.1', silent, -1)");
    TakeLines(Engine::LogType::Log);
    // While the first attempt waits, both another socket and the client itself are turned away;
    // the empty log shows that neither began to connect.
    Eval("XFrameWork.XSocket.New(1):Connect('127.0.0.1', port, 5000) Net.TcpConnect(7, '127.0.0.1', port)");
    EXPECT_THAT(TakeLines(Engine::LogType::Log), ElementsAre());

    // The update and the emptied table remove traces of the abandoned attempt, since Connect
    // expects code 1 to be the only entry.
    Eval(abandon + " client:OnNetworkUpdate() heard = {}"s);
    Connect();
  }
}

TEST_F(TcpThread, ConnectingDropsWhatWasQueuedBefore) {
  // Leaves both a disconnect code and an unsent message behind, with no handler bound; connecting
  // must drop them.
  Eval("Net.BindLua_Tcp(7, nil) Net.TcpDisconnect(7) send 'stale' Net.TcpConnect(7, '127.0.0.1', port)");
  peer.Accept();
  // QueueWithoutFrames waits for a disconnect line in the log, and one from the call above would
  // mislead it.
  TakeLines(Engine::LogType::Log);
  QueueWithoutFrames(Framed("kept"));
  // Without a handler these frames must leave the queue as it is; the three entries arrive once
  // the table is bound again.
  RunFrames(3);
  Eval("Net.BindLua_Tcp(7, tcp)");
  EXPECT_EQ(Hear(3), "1 kept -22");
}

TEST_F(TcpThread, AFrameDoesNoMoreThanItsLimitsAndAtLeastOneOfEach) {
  // A limit of 0 still lets one message through per frame in each direction, so the queue cannot
  // stand still.
  for (const int limit : {2, 0}) {
    Eval(Engine::Concat("open(", limit, ", ", limit, ")"));
    Connect();
    Eval("send 'a' send 'b' send 'c'");
    RunFrames();
    Eval("client:OnDisconnect()");
    EXPECT_EQ(peer.Receive(limit ? 6 : 3), limit ? "\0\1a\0\1b"s : "\0\1a"s);

    QueueWithoutFrames(Framed("x") + Framed("y") + Framed("z"));
    RunFrames();
    EXPECT_EQ(TakeHeard(), limit ? "x y" : "x");
  }
}

TEST_F(TcpThread, TheHandlerMayFailOrReplaceItsClient) {
  Connect();
  QueueWithoutFrames(Framed("fail") + Framed("replace") + Framed("lost"));
  // Dropping `client` and collecting garbage inside the handler leaves the script no hold on the
  // client whose message is being handled. It must last until that call returns.
  Eval(R"(
    client = nil
    function react(body)
      assert(body ~= "fail", "bad handler")
      Net.NewGameSocket(8, 1, 1)
      collectgarbage()
    end)");
  RunFrames();
  // The error ends the handling for this frame, although the limit would allow more; the next body
  // waits for a later frame.
  EXPECT_EQ(TakeHeard(), "fail");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad handler")));
  RunFrames(2);
  // The body "lost" belonged to the client that was replaced, so it is not delivered.
  EXPECT_EQ(TakeHeard(), "replace");
  EXPECT_TRUE(manager->CheckSocketValid(8));
  EXPECT_FALSE(manager->CheckSocketValid(7));
}

// A second hand-over is refused at the script's call, whether the writer still waits or has gone out.
TEST_F(TcpThread, AWriterIsSentOnce) {
  Connect();
  // The two refusals cover both ways to send, the client's own Send and the manager's TcpSend.
  EXPECT_THAT(ErrorOf("writer = send 'a' client:Send(writer)"),
              HasSubstr("the XProtoBufWriter is waiting to be sent already"));
  EXPECT_THAT(ErrorOf("Net.TcpSend(7, writer)"), HasSubstr("is waiting to be sent already"));
  RunFrames();
  EXPECT_EQ(peer.Receive(3), "\0\1a"s);
  EXPECT_THAT(TakeErrors(), ElementsAre());
  EXPECT_THAT(ErrorOf("Net.TcpSend(7, writer)"),
              HasSubstr("the XProtoBufWriter has been sent or disposed already"));
  EXPECT_THAT(ErrorOf("Net.TcpSend(7, nil)"), HasSubstr("the writer"));

  // One that was dropped with its connection never went out, and may go with the next.
  Eval("writer = send 'b' Net.TcpDisconnect(7)");
  EXPECT_EQ(Hear(1), "-100");
  Connect();
  Eval("Net.TcpSend(7, writer)");
  RunFrames();
  EXPECT_EQ(peer.Receive(3), "\0\1b"s);
}

TEST_F(TcpThread, ARebootClosesEveryConnectionInSilence) {
  Connect();
  peer.Send(Framed("late"));
  // The body may be waiting in the queue when the script goes; it must not be handed to a closed
  // state.
  CloseLua();
  RunFrames();
  Engine::DestroyNow(manager);
  EXPECT_EQ(peer.Receive(1), "");
  // The earlier globals went with the closed state, so Net is looked up anew. Without a manager
  // the calls answer -1 and false and raise no error.
  EXPECT_EQ(Eval("local Net = XFrameWork.XNetworkManager "
                 "return Net.NewGameSocket(1, 1, 1), Net.TcpConnect(1, 'a', 1), Net.Instance == nil"),
            "-1 false true");

  // This client was made by the script and is not in a manager's care, so closing the script has
  // to end its connection.
  Eval(Engine::Concat("own = XFrameWork.XSocketClient.New(1) own:Connect('127.0.0.1', ", peer.Port(),
                      ", 5000)"));
  peer.Accept();
  CloseLua();
  EXPECT_EQ(peer.Receive(1), "");
}

TEST_F(TcpThread, TheDeviceHasAnIpv4Address) {
  in_addr parsed;
  // inet_pton gives 1 only for a valid dotted IPv4 address.
  EXPECT_EQ(inet_pton(AF_INET, Eval("return Net.GetIPAddress()").c_str(), &parsed), 1);
}

}  // namespace
}  // namespace XFrameWork
