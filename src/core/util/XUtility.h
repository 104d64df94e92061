#pragma once

#include <optional>

#include "engine/base/Bytes.h"
#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// The scripts' toolbox. Members that need a camera, a timeline or the like are added, with ENGINE_EXTEND, by
// the folder that has it. Main thread only, but for the codecs.
class XUtility {
 public:
  using ObjectHandle = Engine::Handle<Engine::SceneObject>;
  // A key that only some encodings need.
  using Key = std::optional<std::string_view>;

  static void Describe(Engine::Class<XUtility>& c);

  static inline std::vector<std::string> StringListEmpty;
  // Regular expressions over UTF-16 units, read at each call of FilterEmoji.
  static std::vector<std::string> EmojiPatterns;

  // At the parent's origin, unrotated and unscaled.
  static ObjectHandle NewGameObject(std::string name, const ObjectHandle& parent = nullptr);
  // With the origin's name and local values. Without an origin it is a new, empty object.
  static ObjectHandle CloneGameObject(const ObjectHandle& goOrigin, const ObjectHandle& parent = nullptr);
  // At the end of the frame, unless they say "Immediate".
  static void Destroy(const Engine::Handle<Engine::Object>& uo);
  static void DestroyImmediate(const Engine::Handle<Engine::Object>& go);
  static void DestroyAllChild(Engine::SceneObject& go, bool bWithRoot);
  static void DestroyAllChildImmediate(Engine::SceneObject& go);

  static float GetRealtimeSinceStartup();
  static float LogTimeBegin() { return GetRealtimeSinceStartup(); }
  // Logs the seconds since `t1`.
  static void LogTimeEnd(float t1, std::string_view msg, std::string_view title);
  // The local time as "yyyyMMddHHmmss".
  static std::string RandomTime();
  // Unix milliseconds.
  static int64_t GetTime();
  // Unix seconds in a float, which at present moves in steps of 128.
  static float GetTimeSeconds();

  // Never `max` for integers; both ends included for floats.
  static int Random(int min, int max);
  static float Random(float min, float max);
  static void InitRandom(int seed);
  // A signed 32-bit number from the strong random source.
  static std::string GetCryptRandomString();

  // "1m 1k ", with the blank at the end.
  static std::string FormatBytesToString(int64_t byteSize);
  // A character beyond the basic plane becomes two copies of `filterStr`, in which "$" starts a substitution.
  // An empty one changes nothing.
  static std::string FilterEmoji(std::string_view srcStr, std::string_view filterStr);

  // Two numbers in one key, the first in the high half.
  static uint32_t MakeKey32(uint16_t first, uint16_t next) { return uint32_t{first} << 16 | next; }
  static uint16_t GetKey32First(uint32_t key) { return key >> 16; }
  static uint16_t GetKey32Next(uint32_t key) { return key; }
  static std::pair<int, int> GetKey32(uint32_t key) { return {GetKey32First(key), GetKey32Next(key)}; }
  static uint64_t MakeKey64(uint32_t first, uint32_t next) { return uint64_t{first} << 32 | next; }
  static uint32_t GetKey64First(uint64_t key) { return key >> 32; }
  static uint32_t GetKey64Next(uint64_t key) { return key; }
  static std::pair<uint32_t, uint32_t> GetKey64(uint64_t key) {
    return {GetKey64First(key), GetKey64Next(key)};
  }

  static bool IsInAndroidApkPath(std::string_view path);
  // It would be true in a web player, which is not among our platforms.
  static bool IsVirtualStreamassetPath() { return false; }
  static bool IsChannelPublicEditor();
  // In the editor, clears the terminal that shows the log.
  static void ClearConsole();
  // For an editing tool with an asset database and a selection, which no player has.
  static void AssetDatabaseRefresh() {}
  static std::vector<std::string> Editor_GetSelectFiles(Key /*thePath*/, bool /*bDepth*/) {
    return StringListEmpty;
  }
  // The bytes as a Lua string.
  static std::string AsLuaByteBuffer(std::optional<Engine::ByteSpan> bytes);

  static std::string Base64Encode(std::string_view content);
  static std::string Base64Decode(std::string_view content);
  // The bytes take the low bytes of the key's UTF-16 units in turn. Decoding changes `content` in place.
  static Engine::Bytes XOREncode(std::string_view content, std::string_view cryptKey);
  static std::string XORDecode(const Engine::SharedBytes& content, std::string_view cryptKey);

  // Type 1 is XOR; every other is Base64. These four report a failure by false, and the writer logs it.
  static bool WriteFileWithEndocde(std::string_view filepath, std::string_view content, int encodeType,
                                   const Key& cryptKey);
  static bool ReadFileWithEndocde(std::string_view filepath, int decodeType, const Key& cryptKey,
                                  std::string& result);
  // docs/core.md tells the format. The payload is unmasked in place, and `result` keeps how far it got.
  static bool DecodeCryptKeyword(const Engine::SharedBytes& bytesEncode, const Key& cryptKey, bool bCheckMd5,
                                 bool bDecode, std::string& result);
  static bool ReadCryptKeyWordFile(std::string_view path, const Key& cryptKey, bool bCheckMd5, bool bDecode,
                                   std::string& result);

  // 64 lower-case hexadecimal digits.
  static std::string Sha256HMAC(std::string_view key, std::string_view content);
  // Signs `data` with the digits of the signature, by `sk`, of `keyFormat` with {0} the access key, {1} the
  // time stamp and {2} the expiration.
  static std::string GetSha256Sign(std::string_view keyFormat, std::string_view ak, std::string_view sk,
                                   std::string_view data, int expiration, int64_t timestamp);
};

}  // namespace XFrameWork
