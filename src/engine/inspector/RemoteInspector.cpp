#include "engine/inspector/RemoteInspector.h"

#include <charconv>
#include <condition_variable>
#include <deque>

#include <httplib.h>

#include "engine/base/Digest.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/inspector/InspectorCommands.h"
#include "engine/inspector/InspectorPage.h"
#include "engine/reflect/JsonValue.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// Bounds on what one request may cost the game. A browser keeps a few connections open, each of which holds
// a thread until it has been idle for the keep-alive time.
constexpr size_t kMaxBody = 64 * 1024;
constexpr time_t kSocketSeconds = 5;
constexpr auto kCommandWait = 10s;
constexpr size_t kServerThreads = 8;

// The log as the page reads it back: numbered lines, of which the last `capacity` are kept.
class LogBuffer {
 public:
  explicit LogBuffer(size_t capacity) : mCapacity(std::max<size_t>(capacity, 1)) {}

  void Add(const LogEntry& entry) {
    const std::lock_guard lock(mMutex);
    mLines.push_back({++mLast, entry.type, ToValidUtf8(entry.Text())});
    if (mLines.size() > mCapacity) mLines.pop_front();
  }

  // {"next": the number to ask after next time, "lines": [{"n", "type", "text"}...]} for the lines after
  // `after`.
  std::string JsonAfter(uint64_t after) const {
    JsonWriter out;
    const std::lock_guard lock(mMutex);
    out.BeginObject();
    out.Key("next");
    out.Unsigned(mLast);
    out.Key("lines");
    out.BeginArray();
    for (const Line& line : mLines) {
      if (line.number <= after) continue;
      out.BeginObject();
      out.Key("n");
      out.Unsigned(line.number);
      out.Key("type");
      out.String(Concat(line.type));
      out.Key("text");
      out.String(line.text);
      out.EndObject();
    }
    out.EndArray();
    out.EndObject();
    return out.Take();
  }

 private:
  struct Line {
    uint64_t number;
    LogType type;
    std::string text;
  };

  const size_t mCapacity;
  mutable std::mutex mMutex;
  std::deque<Line> mLines;
  uint64_t mLast = 0;
};

struct Answer {
  int status = 200;
  std::string body;
  std::string type = "text/plain; charset=utf-8";
};

// Hands work from the server's threads to the main thread, and its answer back. What is posted holds this,
// never the component, so it may run after the component has gone.
class MainThreadDispatch {
 public:
  std::optional<Answer> Run(std::function<Answer()> work) {
    const auto answer = std::make_shared<std::optional<Answer>>();
    Application::Post([self = mSelf.lock(), answer, work = std::move(work)] {
      if (!self || self->IsStopping()) return;
      Answer result = Attempt(work);
      const std::lock_guard lock(self->mMutex);
      *answer = std::move(result);
      self->mChanged.notify_all();
    });
    std::unique_lock lock(mMutex);
    mChanged.wait_for(lock, kCommandWait, [&] { return answer->has_value() || mIsStopping; });
    return *answer;
  }

  void Stop() {
    const std::lock_guard lock(mMutex);
    mIsStopping = true;
    mChanged.notify_all();
  }

  static std::shared_ptr<MainThreadDispatch> Make() {
    auto dispatch = std::make_shared<MainThreadDispatch>();
    dispatch->mSelf = dispatch;
    return dispatch;
  }

 private:
  static Answer Attempt(const std::function<Answer()>& work) {
    try {
      return work();
    } catch (const std::exception& error) {
      return {500, error.what()};
    }
  }

  bool IsStopping() {
    const std::lock_guard lock(mMutex);
    return mIsStopping;
  }

  std::weak_ptr<MainThreadDispatch> mSelf;
  std::mutex mMutex;
  std::condition_variable mChanged;
  bool mIsStopping = false;
};

Answer ListCommands() {
  JsonWriter out;
  out.BeginArray();
  for (const InspectorCommand& command : InspectorCommands::All()) {
    out.BeginObject();
    for (const auto& [key, value] : {std::pair{"name", &command.name},
                                     {"alias", &command.alias},
                                     {"category", &command.category},
                                     {"description", &command.description}}) {
      out.Key(key);
      out.String(*value);
    }
    out.EndObject();
  }
  out.EndArray();
  return {200, out.Take(), "application/json"};
}

Answer RunCommand(const std::string& line) {
  if (std::optional<std::string> result = InspectorCommands::Run(line)) return {200, std::move(*result)};
  return {404, Concat("There is no console command \"", line.substr(0, line.find(' ')), "\".")};
}

void Send(httplib::Response& response, const Answer& answer) {
  response.status = answer.status;
  response.set_content(answer.body, answer.type.c_str());
}

}  // namespace

struct RemoteInspector::Server {
  Server(std::string password, size_t logLines)
      : digest(Sha256(AsBytes(password))),
        log(std::make_shared<LogBuffer>(logLines)),
        listener(std::make_unique<Log::Listener>([log = log](const LogEntry& entry) { log->Add(entry); })) {}

  ~Server() {
    dispatch->Stop();
    http.stop();
    if (thread.joinable()) thread.join();
  }

  // Digests of equal length, so that not even the length of the password shows in the time taken.
  bool IsAllowed(const httplib::Request& request) const {
    return ConstantTimeEqual(Sha256(AsBytes(request.get_header_value(std::string(kPasswordHeader).c_str()))),
                             digest);
  }

  void Route() {
    http.set_payload_max_length(kMaxBody);
    http.set_read_timeout(kSocketSeconds);
    http.set_write_timeout(kSocketSeconds);
    http.set_keep_alive_timeout(1);
    http.new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
    http.set_default_headers({{"X-Content-Type-Options", "nosniff"},
                              {"Content-Security-Policy", "default-src 'self'; frame-ancestors 'none'"},
                              {"Cache-Control", "no-store"}});
    // The page, its style and its script hold no data and act on nothing; everything they show needs the
    // password.
    http.Get("/", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(InspectorPage::kHtml), "text/html; charset=utf-8");
    });
    http.Get("/inspector.js", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(InspectorPage::kScript), "text/javascript; charset=utf-8");
    });
    http.Get("/inspector.css", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(InspectorPage::kStyle), "text/css; charset=utf-8");
    });
    http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      if (!request.path.starts_with("/api/") || IsAllowed(request))
        return httplib::Server::HandlerResponse::Unhandled;
      response.status = 401;
      response.set_content("The password is missing or wrong.", "text/plain; charset=utf-8");
      return httplib::Server::HandlerResponse::Handled;
    });
    http.Get("/api/log", [this](const httplib::Request& request, httplib::Response& response) {
      uint64_t after = 0;
      const std::string text = request.get_param_value("after");
      std::from_chars(text.data(), text.data() + text.size(), after);
      response.set_content(log->JsonAfter(after), "application/json");
    });
    http.Get("/api/commands", [this](const httplib::Request&, httplib::Response& response) {
      Send(response, dispatch->Run(ListCommands).value_or(Unanswered()));
    });
    http.Post("/api/command", [this](const httplib::Request& request, httplib::Response& response) {
      const std::string line = ToValidUtf8(request.body);
      Send(response, dispatch->Run([line] { return RunCommand(line); }).value_or(Unanswered()));
    });
  }

  static Answer Unanswered() { return {503, "The game did not run the command in time."}; }

  // The port, or an explanation.
  std::variant<int, std::string> Start(const std::string& address, int port) {
    Route();
    const int bound =
        port == 0 ? http.bind_to_any_port(address) : (http.bind_to_port(address, port) ? port : -1);
    if (bound <= 0) return Concat("cannot listen on ", address, ':', port);
    thread = std::thread([this] {
      http.listen_after_bind();
      hasEnded = true;
    });
    // A stop that came before the loop runs would be lost, and the join would wait for ever.
    while (!http.is_running() && !hasEnded) std::this_thread::yield();
    return bound;
  }

  const Bytes digest;
  const std::shared_ptr<LogBuffer> log;
  const std::shared_ptr<MainThreadDispatch> dispatch = MainThreadDispatch::Make();
  std::unique_ptr<Log::Listener> listener;
  httplib::Server http;
  std::thread thread;
  std::atomic<bool> hasEnded = false;
  int port = 0;
  std::string address;
};

RemoteInspector::RemoteInspector() = default;
RemoteInspector::~RemoteInspector() = default;

void RemoteInspector::SetPassword(std::string password) { mPassword = std::move(password); }

int RemoteInspector::BoundPort() const { return mServer ? mServer->port : 0; }

void RemoteInspector::OnEnable() {
  GuiComponent::OnEnable();
  if (keepAcrossScenes) GetSceneObject()->KeepAcrossScenes();
  if (runInBackground) Application::settings.runInBackground = true;
  if (mPassword.empty()) return CloseSelf("it has no password");
  auto server = std::make_unique<Server>(mPassword, static_cast<size_t>(std::max(logBufferLines, 1)));
  auto started = server->Start(address, port);
  if (const auto* reason = std::get_if<std::string>(&started)) return CloseSelf(*reason);
  server->port = std::get<int>(started);
  server->address = address;
  mServer = std::move(server);
  Log::Info(Concat("The remote inspector listens on http://", address, ':', mServer->port, '/'));
}

void RemoteInspector::OnDisable() {
  GuiComponent::OnDisable();
  mServer.reset();
}

void RemoteInspector::CloseSelf(std::string_view reason) {
  Log::Error(Concat("The remote inspector does not start: ", reason, '.'));
  if (const auto close = std::exchange(onClose, {})) close();
  Destroy(Handle<RemoteInspector>(this));
}

void RemoteInspector::OnGui() {
  if (!showStatus || !mServer) return;
  const GuiStyle style{.fontSize = 16, .color = {0.6f, 1, 0.6f}};
  const std::string text = Concat("Remote inspector: http://", mServer->address, ':', mServer->port, '/');
  Gui::Label({4, static_cast<float>(Screen::Height()) - 22, static_cast<float>(Screen::Width()), 20}, text,
             style);
}

ENGINE_CLASS(RemoteInspector);

}  // namespace Engine
