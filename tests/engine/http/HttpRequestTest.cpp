/*
 * Drives HttpRequest against local peers and checks what goes over the wire and what comes back.
 * TcpPeer plays a raw socket where exact bytes or a broken connection matter, WebServer answers
 * whole requests, and a scratch folder holds certificates, archives and plain files. A request
 * runs in the background once sent, so a test either waits for it through Done or watches it while
 * the peer holds the reply back. Failures are read as text from Error, which is empty on success.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/http/HttpRequest.h"
#include "support/Compressed.h"
#include "support/Paths.h"
#include "support/TcpPeer.h"
#include "support/WebServer.h"

namespace Engine {
namespace {

using Testing::Compressed;
using testing::HasSubstr;
using testing::Not;
using Testing::TcpPeer;
using Testing::WebServer;

// Long enough that each compression holds more than a few bytes of its stream.
const std::string kText = [] {
  // As 7919 shares no factor with 2000, each number from 0 to 1999 turns up once in scattered
  // order: 0, 1919, 1838 and so on. The text is the same in every run.
  std::string text;
  for (int i = 0; i < 2000; ++i) text += fmt::format("line {} of a long reply\n", i * 7919 % 2000);
  return text;
}();

// Blocks until the request has finished and hands the same pointer back, so that a check can be
// chained onto the call.
std::shared_ptr<HttpRequest> Done(std::shared_ptr<HttpRequest> request) {
  request->Wait();
  return request;
}

std::shared_ptr<HttpRequest> Fetch(HttpMessage message) {
  return Done(HttpRequest::Send(std::move(message)));
}

std::string UrlOf(const TcpPeer& peer, std::string_view path = "/") {
  return fmt::format("http://127.0.0.1:{}{}", peer.Port(), path);
}

// Runs the command inside the folder and keeps its error output in "log" there, which is shown if
// the command fails. A failed assertion leaves this function but not the calling test, which goes
// on without the command's results.
void Shell(const Testing::ScratchFolder& folder, std::string_view command) {
  ASSERT_EQ(std::system(fmt::format("cd '{}' && {} 2>log", folder.Path(), command).c_str()), 0)
      << folder.Read("log");
}

TEST(HttpThread, SendsHeadersInOrderAndTheBodyAsItIs) {
  TcpPeer peer;
  const std::string body(2 << 20, '\0');
  // In the URL the space and the é are escaped, the finished escape %20 is left alone, and the
  // stray percent sign at the end becomes %25.
  HttpMessage message{UrlOf(peer, "/a b/é?x=%20&y=5%"), {{"Content-Type", "text/html"}}, body};
  message.SetHeader("Z", "1");
  message.SetHeader("A", "");
  // Header names match without regard to case: the new value replaces the old one, while the first
  // spelling and place in the order are kept. "A" goes out although its value is empty.
  message.SetHeader("content-type", "text/plain");
  const auto request = HttpRequest::Send(message);

  peer.Accept();
  const std::string head = peer.ReceiveThrough("\r\n\r\n");
  EXPECT_THAT(head, HasSubstr("POST /a%20b/%C3%A9?x=%20&y=5%25 HTTP/1.1\r\n"));
  EXPECT_THAT(head, HasSubstr("Content-Type: text/plain\r\nZ: 1\r\nA:\r\n"));
  // No "Expect" header may appear, since the peer reads the body without first sending an interim
  // reply, and no default content type may join the one that was set.
  EXPECT_THAT(head, Not(testing::ContainsRegex("Expect|octet-stream")));
  EXPECT_TRUE(peer.Receive(body.size()) == body);
  // The six bytes are a three-byte UTF-8 byte order mark, "ok" and one invalid byte. Body keeps
  // all six; Text drops the mark and turns the bad byte into U+FFFD.
  peer.Send("HTTP/1.1 201 Created\r\nContent-Length: 6\r\n\r\n\xEF\xBB\xBFok\xFF");

  EXPECT_EQ(Done(request)->Error(), "");
  EXPECT_EQ(request->Status(), 201);
  EXPECT_EQ(request->Body()->size(), 6u);
  EXPECT_EQ(request->Text(), "ok\uFFFD");
}

TEST(HttpThread, ReportsProgressAndACutBodyAsAFailure) {
  TcpPeer peer;
  const auto request = HttpRequest::Send({UrlOf(peer)});
  peer.Accept();
  peer.ReceiveThrough("\r\n\r\n");
  // Two of the eight promised bytes give a progress of 0.25. The peer then holds the connection
  // open, so the request cannot finish until Close cuts it six bytes short.
  peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nab");
  while (request->Progress() == 0) std::this_thread::yield();
  EXPECT_EQ(request->Progress(), 0.25f);
  EXPECT_FALSE(request->IsDone());
  peer.Close();
  EXPECT_TRUE(Done(request)->Failed());
}

TEST(HttpThread, AbortingOrDroppingARequestClosesItsConnection) {
  TcpPeer peer;
  // The first round aborts and can read the error without waiting; the second gives up the test's
  // pointer while the reply is still due. Either way the peer's read comes back empty because the
  // connection has closed.
  for (const bool drop : {false, true}) {
    auto request = HttpRequest::Send({UrlOf(peer)});
    peer.Accept();
    peer.ReceiveThrough("\r\n\r\n");
    if (drop) {
      request.reset();
    } else {
      request->Abort();
      EXPECT_EQ(request->Error(), "Request aborted");
    }
    EXPECT_EQ(peer.Receive(1), "");
  }
}

// A body whose compressed stream stops early is a failure, though the reply itself came whole: a game must
// not take a cut file for the whole one.
TEST(HttpThread, DecodesEachCompressionAndRefusesAStreamThatIsNotWhole) {
  const auto cut = [](std::string packed, size_t end) { return packed.substr(0, end); };
  const auto early = [](std::string_view name) {
    return fmt::format("the {} compressed body ended early", name);
  };
  const std::string gzip = Compressed("gzip", kText);
  const std::string half = kText.substr(0, kText.size() / 2);
  struct Case {
    std::string encoding;
    std::string body;
    // Empty where the body decodes to `kText`, or to nothing for an empty body.
    std::string error;
  };
  // Each key is the path the server answers with that entry. "deflate" is accepted both with and
  // without its zlib wrapper. Stacked encodings are listed in the order they were applied, so the
  // last is undone first; in "/cut-stacked" the outer gzip is whole and the error names the inner
  // deflate. A gzip stream ends in eight bytes of checksum and length, so dropping them loses no
  // text but still counts as a cut. Several zstd frames in a row are one valid body, whereas a
  // second gzip stream is refused.
  const std::map<std::string, Case> cases = {
      {"/gzip", {"gzip", gzip, ""}},
      {"/x-gzip", {"X-Gzip", gzip, ""}},
      {"/deflate", {"deflate", Compressed("deflate", kText), ""}},
      {"/raw-deflate", {"deflate", Compressed("raw deflate", kText), ""}},
      {"/br", {"br", Compressed("br", kText), ""}},
      {"/zstd", {"zstd", Compressed("zstd", kText), ""}},
      {"/zstd-frames",
       {"zstd", Compressed("zstd", half) + Compressed("zstd", kText.substr(half.size())), ""}},
      {"/stacked", {"deflate, identity, gzip", Compressed("gzip", Compressed("deflate", kText)), ""}},
      {"/identity", {"identity", kText, ""}},
      {"/empty", {"gzip", "", ""}},
      {"/cut-gzip", {"gzip", cut(gzip, gzip.size() * 3 / 4), early("gzip")}},
      {"/gzip-without-trailer", {"gzip", cut(gzip, gzip.size() - 8), early("gzip")}},
      {"/cut-deflate", {"deflate", cut(Compressed("deflate", kText), 300), early("deflate")}},
      {"/cut-raw-deflate", {"deflate", cut(Compressed("raw deflate", kText), 300), early("deflate")}},
      {"/cut-br", {"br", cut(Compressed("br", kText), 300), early("br")}},
      {"/cut-zstd", {"zstd", cut(Compressed("zstd", kText), 300), early("zstd")}},
      {"/cut-stacked",
       {"deflate, gzip", Compressed("gzip", cut(Compressed("deflate", kText), 300)), early("deflate")}},
      {"/damaged-gzip", {"gzip", "abcdefgh", "incorrect header check (gzip)"}},
      {"/gzip-and-more", {"gzip", gzip + gzip, "data follows the end of the compressed stream (gzip)"}},
      {"/br-and-more",
       {"br", Compressed("br", kText) + "x", "data follows the end of the compressed stream (br)"}},
      {"/zstd-and-more", {"zstd", Compressed("zstd", kText) + "junk", "Unknown frame descriptor (zstd)"}},
      {"/unknown", {"compress", "fine", "Unrecognized content encoding type 'compress'"}},
  };
  // In small chunks, which the client decodes one at a time.
  const WebServer server([&](const httplib::Request& request, httplib::Response& response) {
    // The content provider runs after this handler has returned and reads through `reply`, so the
    // entry must live in `cases`, which is declared before the server and outlives it.
    const Case& reply = cases.at(request.path);
    response.set_header("Content-Encoding", reply.encoding);
    response.set_chunked_content_provider(
        "application/octet-stream", [&](size_t offset, httplib::DataSink& sink) {
          // A cut body of 300 bytes goes out as 97, 97, 97 and 9. When nothing is left, done()
          // closes the chunked reply properly, so a short body is cut in its compression and not
          // in its transfer.
          const size_t size = std::min<size_t>(97, reply.body.size() - offset);
          return size > 0 ? sink.write(&reply.body[offset], size) : (sink.done(), true);
        });
  });

  for (const auto& [path, reply] : cases) {
    const auto request = Fetch({server.Url(path)});
    if (reply.error.empty()) {
      EXPECT_EQ(request->Error(), "") << path;
      EXPECT_TRUE(request->Text() == (reply.body.empty() ? "" : kText)) << path;
    } else {
      EXPECT_THAT(request->Error(), HasSubstr(reply.error)) << path;
    }
  }
}

TEST(HttpThread, FollowsRedirectsAndNamesEachFailure) {
  const Testing::ScratchFolder folder;
  // The file does exist, so these requests fail because of the scheme and not because the target
  // is missing.
  const std::string secret = "file://" + folder.Write("secret", "x");
  const WebServer server([&](const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/moved") response.set_redirect("/here");
    if (request.path == "/here") response.body = "found";
    if (request.path == "/ring") response.set_redirect("/ring");
    if (request.path == "/inward") response.set_redirect(secret);
    if (request.path == "/gone") response.status = 404;
  });
  const TcpPeer refusing(TcpPeer::Manner::Refuses);
  // This peer takes the connection but never answers, which leaves the one-second timeout to end
  // the request.
  const TcpPeer silent;

  EXPECT_EQ(Fetch({server.Url("/moved")})->Text(), "found");
  // A redirect from http to a file is refused even with `allowLocal` set. The last two messages
  // carry line breaks that would split one header into two, so they fail with an error of their
  // own.
  const std::pair<HttpMessage, const char*> failures[] = {
      {{server.Url("/gone")}, "404"},
      {{server.Url("/ring")}, "redirects"},
      {{.url = server.Url("/inward"), .allowLocal = true}, "not supported"},
      {{secret}, "not supported"},
      {{UrlOf(refusing)}, "connect"},
      {{.url = UrlOf(silent), .timeoutSeconds = 1}, "timed out"},
      {{server.Url(), {{"A", "1\r\nB: 2"}}}, "line break"},
      {{server.Url(), {{"A\nB", "2"}}}, "illegal character"},
  };
  for (const auto& [message, text] : failures)
    EXPECT_THAT(Fetch(message)->Error(), HasSubstr(text)) << message.url;
}

TEST(HttpThread, TrustsOnlyAKnownAuthorityAndTheRightName) {
  const Testing::ScratchFolder folder;
  // The keys are left unencrypted, so the server can load them without a passphrase.
  const std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc ";
  Shell(folder, make + "-subj /CN=Authority -keyout ca.key -out ca.pem");
  // The authority made above signs this certificate, and the only address it is valid for is
  // 127.0.0.1.
  Shell(folder, make + "-subj /CN=Server -keyout server.key -out server.pem -CA ca.pem -CAkey ca.key " +
                    "-addext subjectAltName=IP:127.0.0.1");
  const WebServer server([](const httplib::Request&, httplib::Response& response) { response.body = "safe"; },
                         std::make_unique<httplib::SSLServer>(folder.Path("server.pem").c_str(),
                                                              folder.Path("server.key").c_str()));
  const auto fetch = [&](const char* host) {
    return Fetch({fmt::format("https://{}:{}/", host, server.Port())});
  };

  EXPECT_THAT(fetch("127.0.0.1")->Error(), HasSubstr("certificate problem"));
  // The first fetch failed without this variable and the next succeeds with it, so the setting is
  // picked up between requests. It is removed at the end because it would otherwise reach later
  // tests in the same process.
  setenv("SSL_CERT_FILE", folder.Path("ca.pem").c_str(), true);
  EXPECT_EQ(fetch("127.0.0.1")->Text(), "safe");
  // The same server and authority are used here, but "localhost" is not among the names in the
  // certificate.
  EXPECT_THAT(fetch("localhost")->Error(), HasSubstr("host name"));
  unsetenv("SSL_CERT_FILE");
}

TEST(HttpThread, LoadsFilesAndPackagedFiles) {
  const Testing::ScratchFolder folder;
  const auto load = [](std::string url) { return Done(HttpRequest::Load(std::move(url))); };
  const std::string package = "jar:file://" + folder.Path("game.apk") + "!/assets/";

  // The second round rewrites both the file and the archive with text of another length, so
  // anything kept from the first round would show.
  for (const char* content : {"first", "the second version"}) {
    folder.Write("assets/a b.txt", content);
    Shell(folder, "cmake -E tar cf game.apk --format=zip assets");
    EXPECT_EQ(load(package + "a b.txt")->Text(), content);
    // A file URL has its %20 decoded, while the entry name in the archive URL above is given with
    // a plain space.
    EXPECT_EQ(load("file://" + folder.Path("assets/a%20b.txt"))->Text(), content);
  }
  EXPECT_THAT(load(package + "other")->Error(), HasSubstr("no such entry"));
  // "log" was left behind by Shell, so the file is there but is no archive.
  EXPECT_THAT(load("jar:file://" + folder.Path("log") + "!/a")->Error(), HasSubstr("cannot open"));
  EXPECT_THAT(load("file:///dev/zero")->Error(), HasSubstr("no file"));
  EXPECT_THAT(load("jar:x")->Error(), HasSubstr("neither"));
}

}  // namespace
}  // namespace Engine
