/*
 * Times bulk transfers over the loopback interface, with a test peer in this process as the other
 * end. The engine's socket client is set against plain recv calls, and its web manager against
 * libcurl. In each turn the peer works on a thread of its own, joined when the turn ends, while
 * the benchmark's thread waits for the data. The web manager reports through a callback while
 * frames run, so that case drives frames itself.
 */
#include <semaphore>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <unistd.h>

#include "Support.h"
#include "core/config/ResultCodes.h"
#include "engine/base/ToText.h"
#include "engine/scene/Frame.h"
#include "net/XWebManager.h"
#include "net/tcp/XSocketClient.h"
#include "support/TcpPeer.h"

namespace XFrameWork {
namespace {

using Testing::TcpPeer;

constexpr size_t kFrameSize = 8 << 20;
constexpr size_t kFileSize = 200 << 20;

// The prefix holds the length of the body without its own four bytes, in network order: 8,388,608
// goes out as 00 80 00 00.
std::string LargeFrame() {
  const uint32_t length = htonl(kFrameSize);
  return std::string(reinterpret_cast<const char*>(&length), 4).append(kFrameSize, 'x');
}

struct SignallingClient : XSocketClient {
  SignallingClient() : XSocketClient(1) {}
  // Closes while queued and the override below still exist. Both are gone by the time the base's
  // destructor runs.
  ~SignallingClient() override { Close(); }

  void OnNetNotify(int netRet, std::shared_ptr<XProtoBufReader> tcpReader) override {
    XSocketClient::OnNetNotify(netRet, std::move(tcpReader));
    // Released after the base class has handled the message, so the waiting thread finds it done.
    if (netRet == XNetRet::Message) queued.release();
  }

  // Holds at most one signal, so each message must be acquired before the next is sent.
  std::binary_semaphore queued{0};
};

void TcpLargeFrameOurs(benchmark::State& state) {
  const Bench::Session session;
  const std::string frame = LargeFrame();
  TcpPeer peer;
  SignallingClient client;
  client.Connect("127.0.0.1", peer.Port(), 5000);
  peer.Accept();
  for (auto _ : state) {
    const std::jthread sender([&] { peer.Send(frame); });
    client.queued.acquire();
    // Empties the queue.
    client.OnConnect();
  }
}

void TcpLargeFrameReference(benchmark::State& state) {
  const std::string frame = LargeFrame();
  TcpPeer peer;
  const int client = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address{AF_INET, htons(peer.Port()), {htonl(INADDR_LOOPBACK)}};
  if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    return state.SkipWithError("cannot connect");
  }
  peer.Accept();
  for (auto _ : state) {
    // A frame of 8 MiB is more than socket buffers usually hold, so a send on this thread could
    // block with nobody reading.
    const std::jthread sender([&] { peer.Send(frame); });
    Engine::Bytes received;
    std::array<uint8_t, TcpConnection::MAX_BUFF_READ> piece;
    // Starts at 1 to enter the loop. A closed connection gives 0 and an error -1; either ends it,
    // as does a whole frame.
    for (ssize_t size = 1; size > 0 && received.size() < frame.size();) {
      size = recv(client, piece.data(), piece.size(), 0);
      // On an error size is -1, and the maximum turns that into an empty range.
      received.insert(received.end(), piece.begin(), piece.begin() + std::max<ssize_t>(size, 0));
    }
  }
  close(client);
}

// `download` gets a url, and gives the number of bytes that it fetched.
void TimeDownload(benchmark::State& state, const std::function<size_t(const std::string&)>& download) {
  const std::string response =
      Engine::Concat("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: ", kFileSize, "\r\n\r\n")
          .append(kFileSize, 'x');
  TcpPeer peer;
  for (auto _ : state) {
    const std::jthread server([&] {
      peer.Accept();
      // Reads up to the blank line that ends the request's headers before it answers.
      peer.ReceiveThrough("\r\n\r\n");
      peer.Send(response);
    });
    if (download(Engine::Concat("http://127.0.0.1:", peer.Port())) != kFileSize)
      state.SkipWithError("cut short");
  }
}

void HttpDownloadOurs(benchmark::State& state) {
  const Bench::Session session;
  Engine::SceneObject::New("Web")->AddComponent<XWebManager>()->DoInit();
  TimeDownload(state, [](const std::string& url) {
    std::optional<size_t> size;
    XWebManager::HttpDownFile(url, false, [&](auto&, int webRet, auto&, float, Engine::SharedBytes bytes) {
      // Stays empty while loading. A download that ends without bytes gives 0, which stops the
      // loop below and is reported as cut short.
      if (webRet != XWebRet::Loading) size = bytes ? bytes->size() : 0;
    });
    // Runs a frame each 16,666 microseconds. The next time is counted from the last due time and
    // not from now, so a slow frame does not delay those after it. The end is noticed at a frame,
    // so the result includes that wait.
    for (auto due = std::chrono::steady_clock::now(); !size;
         due += std::chrono::microseconds(1'000'000 / 60)) {
      std::this_thread::sleep_until(due);
      Engine::Frame::Run();
    }
    return *size;
  });
}

// libcurl passes 1 as the element size, so the third argument is the number of bytes. Returning
// any other number would abort the transfer.
size_t Append(char* data, size_t, size_t size, void* body) {
  static_cast<std::string*>(body)->append(data, size);
  return size;
}

void HttpDownloadReference(benchmark::State& state) {
  TimeDownload(state, [](const std::string& url) {
    std::string body;
    // Room for the whole file up front, so the body is not copied as it grows.
    body.reserve(kFileSize);
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Bypasses a proxy set in the environment for all hosts, loopback included.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    return body.size();
  });
}

// The work is done on other threads, so these are judged by the wall clock.
void OnAllThreads(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(TcpLargeFrameOurs)->Name("TcpLargeFrame/Ours")->Apply(OnAllThreads);
BENCHMARK(TcpLargeFrameReference)->Name("TcpLargeFrame/Reference")->Apply(OnAllThreads);
BENCHMARK(HttpDownloadOurs)->Name("HttpDownload/Ours")->Apply(OnAllThreads);
BENCHMARK(HttpDownloadReference)->Name("HttpDownload/Reference")->Apply(OnAllThreads);

}  // namespace
}  // namespace XFrameWork
