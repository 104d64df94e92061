#include <future>

#include <httplib.h>

#include "diagnostics/X3rdBridge.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "support/LuaHostTest.h"

namespace {

using namespace Engine;
using namespace XFrameWork;
using namespace testing;

constexpr const char* kPassword = "s3cret word";

class RemoteConsole : public Testing::LuaHostTest {
 public:
  RemoteConsole() {
    setenv("TOLVO_INSPECTOR_PASSWORD", kPassword, 1);
    unsetenv("TOLVO_INSPECTOR_ADDRESS");
    X3rdBridge::port = 0;
    StartLuaHost();
  }
  ~RemoteConsole() override {
    X3rdBridge::CloseRemoteInspector();
    X3rdBridge::port = RemoteInspector::kDefaultPort;
    unsetenv("TOLVO_INSPECTOR_PASSWORD");
  }

  int Open() {
    X3rdBridge::OpenRemoteInspector();
    return X3rdBridge::remoteInspector ? X3rdBridge::remoteInspector->BoundPort() : 0;
  }

  // Sends from another thread while frames run here, since commands wait for a frame.
  httplib::Result Send(std::function<httplib::Result(httplib::Client&)> request) {
    auto answer = std::async(std::launch::async, [port = X3rdBridge::remoteInspector->BoundPort(), request] {
      httplib::Client client("127.0.0.1", port);
      return request(client);
    });
    RunUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return answer.get();
  }

  httplib::Result Command(const std::string& line, const char* password = kPassword) {
    return Send([=](httplib::Client& client) {
      httplib::Headers headers;
      if (password) headers.emplace("X-Inspector-Password", password);
      return client.Post("/api/command", headers, line, "text/plain");
    });
  }

  httplib::Result Get(const std::string& path, const char* password = kPassword) {
    return Send([=](httplib::Client& client) {
      httplib::Headers headers;
      if (password) headers.emplace("X-Inspector-Password", password);
      return client.Get(path.c_str(), headers);
    });
  }
};

TEST_F(RemoteConsole, AnswersTheLastPrintOfAChunkOrItsFailure) {
  ASSERT_GT(Open(), 0);
  const struct {
    std::string line;
    int status;
    Matcher<std::string> body;
  } cases[] = {
      {"lua print('a', 1, true)", 200, "a 1 true"},
      {"CallLua print('first') print('second')", 200, "second"},
      {"lua print()", 200, ""},
      {"lua local x = 1", 200, "PLOG does not hold a text: the chunk printed nothing."},
      {"lua print(", 200, HasSubstr("LuaState")},
      {"lua error('broken')", 200, HasSubstr("broken")},
      {"lua print('中文')", 200, "中文"},
      {"nonsense 1", 404, HasSubstr("nonsense")},
  };
  for (const auto& [line, status, body] : cases) {
    const httplib::Result answer = Command(line);
    ASSERT_TRUE(answer) << line;
    EXPECT_EQ(answer->status, status) << line;
    EXPECT_THAT(answer->body, body) << line;
  }
  TakeErrors();
}

TEST_F(RemoteConsole, RefusesEveryDataRequestWithoutThePassword) {
  Open();
  Log::Info("a line for the log");
  for (const char* password :
       {static_cast<const char*>(nullptr), "", "s3cret wor", "S3cret word", "s3cret word!"}) {
    EXPECT_EQ(Command("lua Touched = true", password)->status, 401);
    EXPECT_EQ(Get("/api/log", password)->status, 401);
    EXPECT_EQ(Get("/api/commands", password)->status, 401);
  }
  EXPECT_EQ(Eval("return Touched"), "nil");
  EXPECT_EQ(Get("/api/commands")->status, 200);

  // The page holds nothing but its form, and never the password.
  const httplib::Result page = Get("/", nullptr);
  EXPECT_EQ(page->status, 200);
  EXPECT_THAT(page->body, Not(HasSubstr(kPassword)));
  for (const std::string& line : TakeLines(LogType::Log)) EXPECT_THAT(line, Not(HasSubstr(kPassword)));
}

TEST_F(RemoteConsole, ReadsBackTheLastLinesOfTheLogAsJson) {
  Open();
  Log::Info("<b>\"quoted\"</b>");
  const httplib::Result first = Get("/api/log?after=0");
  ASSERT_EQ(first->status, 200);
  EXPECT_EQ(first->get_header_value("Content-Type"), "application/json");
  EXPECT_THAT(first->body, HasSubstr(R"("type":"Log","text":"<b>\"quoted\"</b>")"));
  Eval("XFrameWork.XLog.LogError('inventory full')");
  EXPECT_THAT(
      Get("/api/log?after=0")->body,
      HasSubstr(R"("type":"Error","text":"inventory full\nstack traceback:\n\t[C]: in function 'LogError')"));
  TakeErrors();

  for (int i = 0; i < 1005; ++i) Log::Warning(Concat("line ", i));
  const std::string all = Get("/api/log?after=0")->body;
  EXPECT_THAT(all, Not(HasSubstr("\"line 4\"")));
  EXPECT_THAT(all, HasSubstr("\"line 5\""));
  EXPECT_THAT(all, HasSubstr("\"line 1004\""));
  EXPECT_THAT(all, Not(HasSubstr("quoted")));
  TakeLines(LogType::Warning);
}

TEST_F(RemoteConsole, BoundsTheSizeOfARequest) {
  Open();
  const httplib::Result answer = Command("lua print('" + std::string(100 * 1024, 'x') + "')");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 413);
}

TEST_F(RemoteConsole, AnswersAFailureWhenThereIsNoLuaState) {
  Open();
  XBoot::RemoveManager(XManagerName::Lua);
  RunFrames(1);
  EXPECT_EQ(Command("lua print(1)")->body, "There is no Lua state to run the chunk in.");
  TakeLines(LogType::Log);
}

TEST_F(RemoteConsole, OpensOnceAndClosesQuietly) {
  X3rdBridge::CloseRemoteInspector();
  Open();
  const Handle<RemoteInspector> first = X3rdBridge::remoteInspector;
  Open();
  EXPECT_EQ(X3rdBridge::remoteInspector, first);
  EXPECT_EQ(first->GetSceneObject()->Name(), "RemoteInspector");

  X3rdBridge::CloseRemoteInspector();
  EXPECT_FALSE(X3rdBridge::remoteInspector);
  EXPECT_EQ(first->BoundPort(), 0);
  ASSERT_GT(Open(), 0);
  EXPECT_EQ(Command("lua print('again')")->body, "again");
  RunFrames(1);
  EXPECT_FALSE(first);
}

TEST_F(RemoteConsole, DoesNotListenWithoutAPasswordOrAnAddressItCanTake) {
  unsetenv("TOLVO_INSPECTOR_PASSWORD");
  Open();
  EXPECT_FALSE(X3rdBridge::remoteInspector);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("TOLVO_INSPECTOR_PASSWORD")));

  setenv("TOLVO_INSPECTOR_PASSWORD", kPassword, 1);
  setenv("TOLVO_INSPECTOR_ADDRESS", "192.0.2.1", 1);
  Open();
  EXPECT_FALSE(X3rdBridge::remoteInspector);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot listen on 192.0.2.1")));
  RunFrames(1);
  EXPECT_FALSE(SceneObject::Find("RemoteInspector"));
}

TEST_F(RemoteConsole, KeepsPrintQuietAfterItCloses) {
  Open();
  X3rdBridge::CloseRemoteInspector();
  TakeLines(LogType::Log);
  Eval("print('unheard')");
  EXPECT_THAT(TakeLines(LogType::Log), Not(Contains(HasSubstr("unheard"))));
  EXPECT_EQ(Eval("return PLOG"), "unheard");
}

}  // namespace
