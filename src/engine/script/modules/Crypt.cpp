/*
 * Offers text encodings, digests, a keyed digest and random bytes to scripts as a table of
 * functions. Arguments are read with CheckText, so strings, numbers and `Engine.Bytes` all work,
 * and results are pushed as Lua strings.
 */
#include "engine/base/Digest.h"
#include "engine/base/Encoding.h"
#include "engine/script/modules/Module.h"

namespace Engine::Modules {
namespace {

template <std::string (*Encoder)(ByteSpan)>
int Encode(lua_State* L) {
  PushText(L, Encoder(AsBytes(CheckText(L, 1))));
  return 1;
}

template <Bytes (*Decoder)(std::string_view)>
int Decode(lua_State* L) {
  PushText(L, AsText(Decoder(CheckText(L, 1))));
  return 1;
}

template <Bytes (*Algorithm)(ByteSpan)>
int Hash(lua_State* L) {
  PushText(L, AsText(Algorithm(AsBytes(CheckText(L, 1)))));
  return 1;
}

// Takes the key first, then the message. The digest is pushed without hex encoding.
int Hmac(lua_State* L) {
  const std::string_view key = CheckText(L, 1);
  PushText(L, AsText(HmacSha256(AsBytes(key), AsBytes(CheckText(L, 2)))));
  return 1;
}

int RandomKey(lua_State* L) {
  const lua_Number size = luaL_optnumber(L, 1, 8);
  // Checked as a double, before the cast: NaN fails, and 16.7 is cut to 16.
  luaL_argcheck(L, size >= 1 && size <= 1024, 1, "a key has 1 to 1024 bytes");
  PushText(L, AsText(RandomBytes(static_cast<size_t>(size))));
  return 1;
}

}  // namespace

int OpenCrypt(lua_State* L) {
  static constexpr luaL_Reg functions[] = {
      {"base64encode", Exported<Encode<Base64Encode>>},
      {"base64decode", Exported<Decode<Base64Decode>>},
      {"hexencode", Exported<Encode<HexEncode>>},
      {"hexdecode", Exported<Decode<HexDecode>>},
      {"sha1", Exported<Hash<Sha1>>},
      {"sha256", Exported<Hash<Sha256>>},
      {"hmac_sha256", Exported<Hmac>},
      {"randomkey", Exported<RandomKey>},
      {},
  };
  lua_newtable(L);
  // With a null name the functions go into the table on top, and no global is made.
  luaL_register(L, nullptr, functions);
  return 1;
}

}  // namespace Engine::Modules
