/*
 * Times hashing, compression, script setters and keyed containers. The hash and zlib work comes in
 * pairs: one side goes through the engine's wrappers, the other calls OpenSSL or zlib directly on
 * the same generated text. Input is built ahead of the timed loop, so only the work itself counts.
 * The container cases have no twin and run at two sizes instead, which shows how the cost grows
 * with the number of keys.
 */
#include <random>

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <unistd.h>
#include <zlib.h>

#include "Support.h"
#include "core/containers/FastAccessQueue.h"
#include "core/containers/FastAccessSet.h"
#include "core/hash/XMd5.h"
#include "core/io/XZlib.h"
#include "engine/math/Vector.h"
#include "support/Paths.h"

namespace {

using namespace Engine;
using namespace XFrameWork;

// Compresses about as well as map data does.
std::string SampleText(size_t length) {
  // The fixed seed makes the text the same on each run, so both sides of a pair get equal input.
  std::minstd_rand random(1);
  std::string text;
  // Whole records are added until the length is reached, so the text may run past it by part of a
  // record.
  while (text.size() < length)
    text += fmt::format(R"({{"id":{},"x":{},"kind":"tree"}},)", random() % 5000, random() % 300);
  return text;
}

template <class Digest>
void TimeFileDigest(benchmark::State& state, Digest digest) {
  const Testing::ScratchFolder folder;
  const std::string path = folder.Write("bundle", SampleText(4 << 20));
  for (auto _ : state) benchmark::DoNotOptimize(digest(path));
}

void Md5FileOurs(benchmark::State& state) { TimeFileDigest(state, XMd5::md5FromFile); }
BENCHMARK(Md5FileOurs)->Name("Md5File/Ours");

void Md5FileReference(benchmark::State& state) {
  TimeFileDigest(state, [](const std::string& path) {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    EVP_DigestInit(context, EVP_md5());
    const int file = open(path.c_str(), O_RDONLY);
    uint8_t block[64 * 1024];
    // A count of 0 at the end of the file and one of -1 on failure both end the loop.
    for (ssize_t count; (count = read(file, block, sizeof block)) > 0;)
      EVP_DigestUpdate(context, block, count);
    close(file);
    // The block has been hashed by now, so its first 16 bytes can take the digest. Null means that
    // the length is not wanted.
    EVP_DigestFinal(context, block, nullptr);
    EVP_MD_CTX_free(context);
    return block[0];
  });
}
BENCHMARK(Md5FileReference)->Name("Md5File/Reference");

void ZlibRoundTripOurs(benchmark::State& state) {
  const Bytes data = ToBytes(SampleText(1 << 20));
  for (auto _ : state) benchmark::DoNotOptimize(XZlib::XZlib_Decompress(XZlib::XZlib_Compress(data, 0), 0));
}
BENCHMARK(ZlibRoundTripOurs)->Name("ZlibRoundTrip/Ours");

void ZlibRoundTripReference(benchmark::State& state) {
  const Bytes data = ToBytes(SampleText(1 << 20));
  // compressBound gives the worst case, so compress cannot run out of room.
  Bytes packed(compressBound(data.size())), unpacked(data.size());
  for (auto _ : state) {
    // zlib reads these as the room it has and overwrites them with the bytes it wrote, so each
    // turn sets them again.
    uLongf packedLength = packed.size(), unpackedLength = unpacked.size();
    compress(packed.data(), &packedLength, data.data(), data.size());
    uncompress(unpacked.data(), &unpackedLength, packed.data(), packedLength);
  }
}
BENCHMARK(ZlibRoundTripReference)->Name("ZlibRoundTrip/Reference");

// Its reference is ScriptCall/Reference.
void TransformFromLua(benchmark::State& state, const char* setter) {
  Bench::Session session;
  session.TimeLua(state,
                  fmt::format(R"(
    local object
    for level = 1, 5 do object = XFrameWork.XUtility.NewGameObject('Level', object) end
    local set, transform = ZeltoExtensions.{}, object.transform)",
                              setter),
                  "set(transform, i, 2, 3)");
}
BENCHMARK_CAPTURE(TransformFromLua, Local, "SetLocalPosition");
BENCHMARK_CAPTURE(TransformFromLua, Ours, "SetWorldPosition");

// One removal and one addition, at a steady size.
void KeyedQueue(benchmark::State& state) {
  const int count = state.range();
  FastAccessQueue<int, int> queue;
  for (int key = 0; key < count; ++key) queue.Enqueue(key, key);
  int key = 0;
  for (auto _ : state) {
    // 7 shares no factor with either count, so the walk meets each key once before it repeats:
    // with 1,000 keys it goes 7, 14, up to 994, then 1.
    key = (key + 7) % count;
    queue.Remove(key);
    queue.Enqueue(key, key);
  }
}
BENCHMARK(KeyedQueue)->Arg(1'000)->Arg(100'000);

void DenseSet(benchmark::State& state) {
  const int count = state.range();
  XApp::FastAccessSet<int, Vector4> set;
  for (int key = 0; key < count; ++key) set.Add(key, Vector4(key));
  int key = 0;
  // Made after the set is filled, so that the filling is not counted.
  const Bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    key = (key + 7) % count;
    set.Remove(key);
    set.Add(key, Vector4(key));
  }
}
BENCHMARK(DenseSet)->Arg(1'000)->Arg(100'000);

}  // namespace
