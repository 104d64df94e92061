/*
 * Checks the script's HTTP calls from the request on the wire to the outcome in the callback. Two
 * servers take part: WebServer answers through Answer, and a TcpPeer, under the global `raw`, lets
 * a test write the reply itself, including broken and partial ones. Outcomes are turned into one
 * line of text by the script function `note`, which Outcome waits for and clears. HeadOf and Reply
 * do the same work in halves for a raw exchange. Cache files go to a scratch folder, and retries
 * depend on game time, so frames must run for anything to happen.
 */
#include "core/config/XAppVariant.h"
#include "core/io/XZlib.h"
#include "engine/scene/Time.h"
#include "engine/script/Convert.h"
#include "net/XWebManager.h"
#include "support/Compressed.h"
#include "support/EngineTest.h"
#include "support/TcpPeer.h"
#include "support/WebServer.h"

namespace XFrameWork {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

// Long enough that the server compresses it when asked.
const std::string kText = [] {
  std::string text;
  for (int i = 0; i < 100; ++i) text += Engine::Concat("line ", i, " of a long réponse\n");
  return text;
}();
const Engine::Bytes kPacked = XZlib::XZlib_Compress(Engine::AsBytes(kText), 1);
// A file that a server keeps compressed beside the plain one, and sends in its place even for a range.
const std::string kStoredPacked = [] {
  std::string text;
  // 7919 and 4000 share no factor, so each number from 0 to 3999 comes once but out of order,
  // which leaves the compressor less repetition.
  for (int i = 0; i < 4000; ++i) text += Engine::Concat("entry ", i * 7919 % 4000, " of the update\n");
  return Testing::Compressed("gzip", text);
}();

// Paths without a rule of their own get the body "fine" and status 200. The rules are separate
// conditions, each replacing parts of that first answer.
void Answer(const httplib::Request& request, httplib::Response& response) {
  response.body = "fine";
  if (request.path == "/broken") response.status = 500;
  if (request.path == "/text") response.set_content(kText, "text/plain");
  // Compressed whether the client asks or not, as some servers do.
  if (request.path == "/packed") {
    response.set_content(std::string(Engine::AsText(kPacked)), "application/octet-stream");
    response.set_header("Content-Encoding", "gzip");
  }
  if (request.path == "/odd") response.set_header("Content-Encoding", "unheard-of");
  // Cut short, in a reply that is whole.
  if (request.path.starts_with("/cut/") || request.path == "/untrailed") {
    const std::string encoding = request.path == "/untrailed" ? "gzip" : request.path.substr(5);
    const std::string packed = Testing::Compressed(encoding, kText);
    // A gzip stream ends with 8 bytes of checksum and length. "/untrailed" loses exactly those, so
    // its text is complete and only the missing end tells that it was cut.
    const size_t kept = request.path == "/untrailed" ? packed.size() - 8 : packed.size() * 3 / 4;
    response.set_content(packed.substr(0, kept), "application/octet-stream");
    response.set_header("Content-Encoding", encoding);
  }
  if (request.path == "/always") {
    response.set_content(kStoredPacked, "application/octet-stream");
    response.set_header("Content-Encoding", "gzip");
  }
}

// `note` keeps the arguments of the last outcome as text; progress reports go to `steps`.
class WebThread : public Testing::EngineTest {
 protected:
  WebThread() {
    manager->DoInit();
    Lua().Globals().Set("site", server.Url(""));
    // Requests to this address reach a bare socket, where the test reads the head and writes the
    // reply by hand.
    Lua().Globals().Set("raw", Engine::Concat("http://127.0.0.1:", peer.Port()));
    Lua().Globals().Set("folder", scratch.Path());
    // Code 11 is a progress report, whose third value is the fraction done. Anything else is an
    // outcome, and a second one before Outcome has cleared the first is an error. The host and
    // port are cut from the address because the port is not fixed, and byte objects are shown
    // between angle brackets.
    Eval(R"(
      Web, Base, steps = XFrameWork.XWebManager, XFrameWork.XHttpBase, {}
      Web.WebLoader.HttpRequestTimeout = 60
      function note(url, ...)
        if ... == 11 then steps[#steps + 1] = select(3, ...) return end
        assert(not noted, "a second outcome")
        local parts = {(url:gsub("^http://[%d.:]+", ""))}
        for i = 1, select("#", ...) do
          local value = select(i, ...)
          parts[i + 1] = type(value) == "userdata" and "<" .. value:ToString() .. ">" or tostring(value)
        end
        noted = table.concat(parts, "|")
      end)");
  }

  // Without a script it waits for a request that HeadOf has already started.
  std::string Outcome(std::string_view script = "") {
    Eval(script);
    RunUntil([&] { return Eval("return noted ~= nil") == "true"; });
    return Eval("local outcome = noted noted = nil return outcome");
  }

  // Runs the script, and gives the head of the request that it makes of `peer`.
  std::string HeadOf(std::string_view script) {
    // The head ends at the blank line; a request body stays unread and can be taken from `peer`
    // afterwards.
    Eval(script);
    RunFrames();
    peer.Accept();
    return peer.ReceiveThrough("\r\n\r\n");
  }

  // `length` is what the head announces. A larger number than the body has makes a download that
  // stops halfway.
  void Reply(std::string_view status, int length, std::string_view body) {
    peer.Send(Engine::Concat("HTTP/1.1 ", status, "\r\nConnection: close\r\nContent-Length: ", length,
                             "\r\n\r\n", body));
  }

  Engine::Handle<XWebManager> manager = Spawn<XWebManager>();
  Testing::WebServer server{Answer};
  Testing::TcpPeer peer;
};

TEST_F(WebThread, GetSendsItsHeadersAndReportsTheCallersUrl) {
  // Of the header list only 'a=1' is sent: 'b' has no equals sign and 'c=2=3' has two. The content
  // type is not sent either, as a GET has no body. The callback gets the address as the caller
  // wrote it, without the time that was added for the server.
  EXPECT_EQ(Outcome("Web.HttpGetUrl(site .. '/a?x=1', true, XFrameWork.XHttpDelegate.OnHttpGetUrl(note), "
                    "'a=1&b&c=2=3', 'text/plain')"),
            "/a?x=1|0|fine");
  const httplib::Request request = server.Requests().at(0);
  EXPECT_THAT(request.target, MatchesRegex(R"(/a\?x=1&time=[0-9]{10})"));
  EXPECT_EQ(request.get_header_value("a"), "1");
  for (const char* name : {"b", "c", "Content-Type"}) EXPECT_FALSE(request.has_header(name)) << name;

  // An address that already contains "time=", even inside "uptime=", is left alone.
  EXPECT_THAT(Eval("return Base.FixUrlTimestamp 'u', Base.FixUrlTimestamp 'u?uptime=1'"),
              MatchesRegex(R"(u\?time=[0-9]+ u\?uptime=1)"));
}

TEST_F(WebThread, FormPostSendsTheQueryAsItsBody) {
  Outcome("Web.HttpPostUrl(site .. '/a?token=YWI=&&flag&name=a%20b', true, note)");
  Outcome("Web.HttpPostUrl(site .. '/a', false, note, nil, 'text/plain')");
  const auto requests = server.Requests();
  // Each part is split at its first equals sign and then encoded, so "YWI=" becomes "YWI%3D". The
  // empty part is dropped, and "flag" gets an empty value. Text that was already encoded is
  // encoded again: "%20" becomes "%2520".
  EXPECT_EQ(requests.at(0).body, "token=YWI%3D&flag=&name=a%2520b");
  EXPECT_EQ(requests.at(0).get_header_value("Content-Type"), "application/x-www-form-urlencoded");
  // An address without a query gives an empty body, so the method is all that is left of this
  // text.
  EXPECT_EQ(requests.at(1).method + requests.at(1).body, "POST");
  EXPECT_EQ(requests.at(1).get_header_value("Content-Type"), "text/plain");
}

// Whatever the server compresses, asked or not, reaches the script decoded; a range asks for the bytes as the
// server stores them, so that the pieces join into the file, and fails when they come compressed all the
// same.
TEST_F(WebThread, CompressedRepliesAreDecodedExceptForARange) {
  // A limit of 1 means one attempt, so a failure is reported without a retry.
  Eval("Web.UpdateLoader.HttpRetryCountMax, Web.WebLoader.HttpRetryCountMax = 1, 1");
  const std::string packed(Engine::AsText(kPacked));
  // Each case has the call, its outcome and what the request must offer in Accept-Encoding. A
  // header from the caller replaces the usual offer, and a range asks for "identity".
  const std::tuple<const char*, std::string, testing::Matcher<std::string>> cases[] = {
      {"Web.HttpGetUrl(site .. '/text', false, note, 'Accept-Encoding=gzip')", "/text|0|" + kText, "gzip"},
      {"Web.HttpGetUrl(site .. '/text', false, note)", "/text|0|" + kText, HasSubstr("gzip")},
      {"Web.HttpPostUrl(site .. '/packed', false, note)", "/packed|0|" + kText, HasSubstr("gzip")},
      {"Web.HttpDownFile(site .. '/packed', false, note)", "/packed|0||1|<" + kText + ">", HasSubstr("gzip")},
      {"Web.UpdateDownStream(site .. '/packed', 10, 20, 60, note)",
       "/packed|-1|the range came with the Content-Encoding 'gzip', not as the stored bytes|nil", "identity"},
  };
  for (const auto& [script, outcome, asked] : cases) {
    // Compared as a plain condition because EXPECT_EQ would print the whole long text on a
    // mismatch.
    EXPECT_TRUE(Outcome(script) == outcome) << script;
    EXPECT_THAT(server.Requests().back().get_header_value("Accept-Encoding"), asked) << script;
  }
  EXPECT_THAT(Outcome("Web.HttpGetUrl(site .. '/odd', false, note)"),
              HasSubstr("/odd|-1|Unrecognized content encoding"));
}

// A compressed stream that stops early, though the reply itself came whole, is no text and no file.
TEST_F(WebThread, ACompressedBodyCutShortIsAFailure) {
  Eval("Web.UpdateLoader.HttpRetryCountMax, Web.WebLoader.HttpRetryCountMax = 1, 1");
  const std::pair<const char*, const char*> bodies[] = {
      {"/cut/gzip", "gzip"}, {"/cut/deflate", "deflate"}, {"/cut/br", "br"},
      {"/cut/zstd", "zstd"}, {"/untrailed", "gzip"},
  };
  for (const auto& [path, encoding] : bodies) {
    const std::string failure = Engine::Concat(path, "|-1|the ", encoding, " compressed body ended early");
    EXPECT_EQ(Outcome(Engine::Concat("Web.HttpGetUrl(site .. '", path, "', false, note)")), failure);
    // A download fails with the same message, followed by the two values that a file outcome has
    // in addition.
    EXPECT_EQ(Outcome(Engine::Concat("Web.HttpDownFile(site .. '", path, "', false, note)")),
              failure + "|0|nil");
  }
}

// A part of a file that comes compressed is not the stored bytes that the range asked for, whatever the
// status.
TEST_F(WebThread, ARangeThatComesCompressedIsAFailure) {
  Eval("Web.UpdateLoader.HttpRetryCountMax = 1");
  const std::string packed(Engine::AsText(kPacked));
  // The reply is written by hand so that status and encoding can be combined freely. Even a whole
  // file with status 200 is refused when compressed, and a list of encodings is refused for the
  // one that is not "identity". The last case has no name to complain of and must succeed.
  const std::tuple<const char*, const char*, std::string, const char*> cases[] = {
      {"206 Partial Content", "gzip", packed.substr(0, 10), "gzip"},
      {"206 Partial Content", "identity, br", "0123456789", "identity, br"},
      {"200 OK", "gzip", packed, "gzip"},
      {"206 Partial Content", "identity", "0123456789", nullptr},
  };
  for (const auto& [status, encoding, body, named] : cases) {
    HeadOf("Web.UpdateDownStream(raw .. '/f', 0, 10, 60, note)");
    peer.Send(Engine::Concat("HTTP/1.1 ", status, "\r\nConnection: close\r\nContent-Encoding: ", encoding,
                             "\r\nContent-Length: ", body.size(), "\r\n\r\n", body));
    EXPECT_EQ(Outcome(), named ? Engine::Concat("/f|-1|the range came with the Content-Encoding '", named,
                                                "', not as the stored bytes|nil")
                               : "/f|0||<0123456789>");
  }
}

// A server that keeps a compressed copy of the file and always sends it: resuming stores nothing and counts
// no range as done.
TEST_F(WebThread, AResumeAgainstAServerThatAlwaysSendsItsCompressedCopyStoresNothing) {
  // A full piece of 4096 bytes would be stored, raise `saves` and ask for the next piece. An
  // outcome that ends in 0, after one request, shows that the first piece was refused before that.
  Eval(R"(
    Web.UpdateLoader.HttpRetryCountMax, saves = 1, 0
    function resume(offset)
      Web.UpdateDownStream(site .. "/always", offset, 4096, 60, function(url, code, text, bytes)
        if code == 0 then saves = Base.SaveHttpCacheFile(folder .. "update.cache", {bytes}, saves) end
        if code == 0 and #bytes:ToString() == 4096 then return resume(offset + 4096) end
        note(url, code, text, saves)
      end)
    end)");
  EXPECT_EQ(Outcome("resume(0)"),
            "/always|-1|the range came with the Content-Encoding 'gzip', not as the stored bytes|0");
  const httplib::Request request = server.Requests().at(0);
  // Both ends of a range are included, so 4096 bytes from offset 0 end at 4095.
  EXPECT_EQ(request.get_header_value("Range"), "bytes=0-4095");
  EXPECT_EQ(request.get_header_value("Accept-Encoding"), "identity");
  EXPECT_FALSE(std::filesystem::exists(scratch.Path("update.cache")));
}

TEST_F(WebThread, SignedPostKeepsHeaderOrderAndIsNotRetried) {
  // The second "Sign" replaces the value but keeps the first one's place. The value under
  // "Content_Type" also replaces that of "Content-Type". HeadOf runs the frames after the script
  // has finished, so the last change would show in the head if the headers were not copied at the
  // call.
  const std::string head = HeadOf(R"(
    local data = XFrameWork.XHttpHeaderData.New()
    data:AddHeader("Sign", "old")
    data:AddHeader("Content-Type", "text/plain")
    data:GetHeaderDic()["Content_Type"] = "application/json"
    data:AddHeader("Sign", "new")
    Web.HttpSignPost(raw .. "/pay", "北", data, note)
    data:AddHeader("Sign", "for the next request"))");
  EXPECT_THAT(head, HasSubstr("POST /pay HTTP"));
  EXPECT_THAT(head,
              HasSubstr("Sign: new\r\nContent-Type: application/json\r\nContent_Type: application/json\r\n"));
  // The character takes three bytes in UTF-8, and the length must be counted in those.
  EXPECT_EQ(peer.Receive(3), "北");
  Reply("403 Forbidden", 0, "");
  // The peer accepts no second connection here, so a retry could not bring this outcome.
  EXPECT_EQ(Outcome(), "/pay|-1|HTTP status 403");
  EXPECT_EQ(Outcome("Web.HttpSignPost(site .. '/a', '', nil, note)"), "/a|0|fine");
}

TEST_F(WebThread, AFailureIsRetriedAfterAPauseInGameTime) {
  const std::string url = server.Url("/broken");
  // The pause before a retry is measured in game time. While that stands still, the 200 frames
  // below must not get past it, however much real time they take.
  Engine::Time::SetScale(0);
  // Dropping the loader and collecting garbage shows that a running request does not depend on the
  // script keeping its loader.
  Eval("Web.HttpGetUrl(site .. '/broken', false, note) Web.WebLoader = nil collectgarbage()");
  RunUntil([&] { return !server.Requests().empty(); });
  RunFrames(200);
  EXPECT_THAT(TakeLines(Engine::LogType::Warning), ElementsAre());

  Engine::Time::SetScale(1);
  EXPECT_EQ(Outcome(), "/broken|-1|HTTP status 500");
  EXPECT_GE(Engine::Time::Now(), 1.99f);
  // A limit of 2 means two attempts in all, the first included; the warnings count them from 0.
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_THAT(TakeLines(Engine::LogType::Warning), ElementsAre("HTTP status 500 | cs_retry=0/2 | " + url,
                                                               "HTTP status 500 | cs_retry=1/2 | " + url));

  // Even a limit of 0 makes one attempt, logged as 0/0.
  EXPECT_EQ(
      Outcome("Web.UpdateLoader.HttpRetryCountMax = 0 Web.HttpDownFile(site .. '/broken', false, note)"),
      "/broken|-1|HTTP status 500|0|nil");
  EXPECT_THAT(TakeLines(Engine::LogType::Warning), ElementsAre("HTTP status 500 | cs_retry=0/0 | " + url));
}

TEST_F(WebThread, StalledServersAndLocalFilesAreFailures) {
  // The file exists, so the failure below comes from its address and not from a missing file.
  scratch.Write("secret", "x");
  Eval("Web.WebLoader.HttpRetryCountMax, Web.WebLoader.HttpRequestTimeout = 1, 1");
  // The peer never answers, so the request ends by its timeout of one second.
  EXPECT_THAT(Outcome("Web.HttpGetUrl(raw .. '/a', false, note)"), HasSubstr("/a|-1|Operation timed out"));
  EXPECT_THAT(Outcome("Web.HttpGetUrl('file://' .. folder .. 'secret', false, note)"), HasSubstr("|-1|"));
}

TEST_F(WebThread, AFileDownloadReportsProgressAndStartsAgainWhenCut) {
  HeadOf("Web.UpdateLoader.HttpRetryDelayTime = 0 Web.HttpDownFile(raw .. '/big', false, note)");
  Reply("200 OK", 4, "a");
  // One of four announced bytes has come, which is 0.25. Waiting for this report makes sure that
  // the cut falls in the middle of the body.
  RunUntil([&] { return Eval("return steps[#steps]") == "0.25"; });
  peer.Close();
  // The warning shows that the cut was noticed; only then is the second connection awaited.
  RunUntil([&] { return !TakeLines(Engine::LogType::Warning).empty(); });
  HeadOf("");
  // The whole body is sent anew. Had the "a" from the first attempt been kept, it would appear
  // twice.
  Reply("200 OK", 4, "a\0cd"s);
  EXPECT_EQ(Outcome(), "/big|0||1|<a\0cd>"s);
}

// Progress counts the compressed bytes that have come against those announced, not what they decode to.
TEST_F(WebThread, ACompressedDownloadsProgressCountsTheBytesSent) {
  const std::string packed(Engine::AsText(kPacked));
  HeadOf("Web.HttpDownFile(raw .. '/big', false, note)");
  peer.Send(Engine::Concat(
      "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Encoding: gzip\r\nContent-Length: ", packed.size(),
      "\r\n\r\n", packed.substr(0, packed.size() / 2)));
  RunUntil([&] { return Eval("return (steps[#steps] or 0) > 0") == "true"; });
  // Half of the compressed bytes were sent, rounded down. Counting decoded bytes against the
  // announced length would give a far larger number.
  EXPECT_NEAR(std::stod(Eval("return steps[#steps]")), 0.5, 0.01);
  peer.Send(packed.substr(packed.size() / 2));
  EXPECT_TRUE(Outcome() == "/big|0||1|<" + kText + ">");
}

TEST_F(WebThread, ACutDownloadIsResumedFromItsCacheFile) {
  // A save with the counter at 0 starts the file afresh, so this old content must be gone at the
  // end; saves with a higher counter append.
  scratch.Write("caches/pack.cache", "from an older update");
  Eval(R"(
    Web.UpdateLoader.HttpRetryCountMax, saves = 1, 0
    function fetch(offset)
      Web.UpdateDownStream(raw .. "/pack", offset, 3, 60, function(url, code, _, bytes)
        saves = Base.SaveHttpCacheFile(folder .. "caches/pack.cache", {bytes}, saves)
        note(url, code, saves)
      end)
    end)");
  EXPECT_THAT(HeadOf("fetch(0)"), testing::ContainsRegex("GET /pack\\?time=.*Range: bytes=0-2\r"));
  Reply("206 Partial Content", 3, "abc");
  EXPECT_EQ(Outcome(), "/pack|0|1");

  HeadOf("fetch(3)");
  // Only one of three bytes comes before the close. The callback then gets no bytes, and the save
  // leaves both the file and the counter at 1, so the same offset can be asked for again.
  Reply("206 Partial Content", 3, "d");
  peer.Close();
  EXPECT_EQ(Outcome(), "/pack|-1|1");

  EXPECT_THAT(HeadOf("fetch(3)"), HasSubstr("Range: bytes=3-5\r"));
  Reply("206 Partial Content", 3, "def");
  EXPECT_EQ(Outcome(), "/pack|0|2");
  EXPECT_EQ(scratch.Read("caches/pack.cache"), "abcdef");
}

TEST_F(WebThread, ARangeIsCutFromTheWholeFileWhenTheServerIgnoresIt) {
  Eval("Web.UpdateLoader.HttpRetryCountMax = 1");
  // Each case has offset and length, the range header and the outcome for a file of 10 bytes. "8,
  // 5" gets only the two bytes that are left. A length of 0 gives a range that ends before it
  // starts and yields the whole file. The offset 2 ^ 32 does not fit in 32 bits and must reach the
  // header unchanged.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"2, 3", "2-4", "/f|0||<234>"},
      {"8, 5", "8-12", "/f|0||<89>"},
      {"100, 0", "100-99", "/f|0||<0123456789>"},
      {"2 ^ 32, 1", "4294967296-4294967296",
       "/f|-1|the file has 10 bytes, and none at offset 4294967296|nil"},
  };
  for (const auto& [arguments, range, outcome] : cases) {
    EXPECT_THAT(HeadOf(Engine::Concat("Web.UpdateDownStream(raw .. '/f', ", arguments, ", 60, note)")),
                HasSubstr(Engine::Concat("Range: bytes=", range, "\r")));
    Reply("200 OK", 10, "0123456789");
    EXPECT_EQ(Outcome(), outcome);
  }
}

TEST_F(WebThread, ARebootAbandonsRequestsWithoutAWord) {
  HeadOf("Web.HttpDownFile(raw .. '/big', false, note)");
  Reply("200 OK", 4, "a");
  CloseLua();
  RunFrames(2);
  Engine::DestroyNow(manager);
  // An empty result means that the connection was closed along with the script.
  EXPECT_EQ(peer.Receive(1), "");

  // Without a manager the call neither reaches the server nor reports to its callback.
  XWebManager::HttpGetUrl(server.Url(), false, [](auto&&...) { ADD_FAILURE(); });
  RunFrames(2);
  EXPECT_THAT(server.Requests(), ElementsAre());
}

TEST_F(WebThread, AFailingCallbackEndsItsRequest) {
  // The callback passes until `stop` is set, so the request can reach the peer first. The peer
  // sends no reply, so the call that then fails is a progress report. It must fail once and close
  // the connection.
  HeadOf("Web.HttpDownFile(raw .. '/big', false, function() assert(not stop, 'bad callback') end)");
  Eval("stop = true");
  RunFrames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad callback")));
  EXPECT_EQ(peer.Receive(1), "");
}

TEST_F(WebThread, FilesLoadAtOnceOrAsARoutine) {
  scratch.Write("a b.txt", "local");
  // The outcome is read in the same script, without a frame in between, so WWWLoadFile has to
  // finish before it returns.
  EXPECT_THAT(Eval("Base.WWWLoadFile('file://' .. folder .. 'a b.txt', note) return noted"),
              testing::EndsWith("a b.txt|0|local|<local>"));
  // The last outcome was read without being cleared, and `note` accepts no second one, hence the
  // nil. On the wire the space is encoded while the existing "%21" is left as it is.
  EXPECT_EQ(Outcome("noted = nil Base.StartWebCoroutine(Base.WWWLoadFileAsync(site .. '/a b%21', note))"),
            "/a b%21|0|fine|<fine>");
  EXPECT_EQ(server.Requests().at(0).target, "/a%20b%21");
  EXPECT_EQ(Outcome("Base.WWWLoadFile(site .. '/broken', note)"), "/broken|-1|HTTP status 500|nil");
  EXPECT_THAT(TakeErrors(), ElementsAre(FromScript("HTTP status 500")));
}

TEST_F(WebThread, FragmentsAreJoinedAndCacheFilesStayInTheirFolder) {
  // A single fragment is handed back as the same object and not copied, and an empty list gives
  // nil.
  EXPECT_EQ(Eval(R"(
    local joined = Base.MergeHttpStreamFrag{"ab", "", "c"}
    return joined:ToString(), rawequal(Base.MergeHttpStreamFrag{joined}, joined), Base.MergeHttpStreamFrag{} == nil)"),
            "abc true true");
  // The name starts after the last slash of either kind, so "..\" cannot lead out of the cache
  // folder. Only the last extension is replaced: "pack.1.bin" becomes "pack.1.cache".
  for (const char* url : {"http://host/v1/pack.1.bin", "http://host/..\\..\\pack.1.bin"}) {
    EXPECT_EQ(XHttpBase::UrlToCacheFilePath(url), XAppVariant::AppUpdateCachePath() + "pack.1.cache");
  }
  // A plain file stands where the folder would have to be, so creating the cache file must fail.
  scratch.Write("plain", "");
  EXPECT_THAT(ErrorOf("Base.SaveHttpCacheFile(folder .. 'plain/x.cache', {'a'}, 0)"),
              HasSubstr("cannot create"));
  TakeErrors();
}

}  // namespace
}  // namespace XFrameWork
