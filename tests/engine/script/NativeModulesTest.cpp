/*
 * Runs Lua scripts against the native modules in a bare Lua state, without the engine. The scripts
 * do their own checking with helpers from a shared prelude, and an error that escapes a script
 * becomes a test failure. The protobuf tests build on the same fixture: they compile two small
 * schemas with the protoc command, load the resulting descriptor sets and compare the module's
 * encoding and decoding with protoc's.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <lua.hpp>

#include "engine/script/modules/NativeModules.h"
#include "support/Paths.h"

namespace Engine {
namespace {

// `same` walks both tables, so a key missing on either side is found, and reads the other side
// with rawget, so values supplied by a metatable do not count. It has no guard against cycles, and
// NaN never equals itself, so such values need checks of their own. `fails` searches for its text
// literally, not as a Lua pattern.
constexpr const char* kPrelude = R"(
  pb, crypt, serialize = require "pb", require "crypt", require "serialize"
  function same(a, b, path)
    path = path or "value"
    if type(a) ~= "table" or type(b) ~= "table" then
      return assert(a == b, path .. ": " .. tostring(a) .. " is not " .. tostring(b))
    end
    for key, value in pairs(a) do same(value, rawget(b, key), path .. "." .. tostring(key)) end
    for key, value in pairs(b) do same(rawget(a, key), value, path .. "." .. tostring(key)) end
  end
  function fails(text, ...)
    local ok, problem = pcall(...)
    assert(not ok, "no error, where '" .. text .. "' was expected")
    assert(problem:find(text, 1, true), problem)
  end
)";

class NativeModules : public testing::Test {
 protected:
  NativeModules() {
    luaL_openlibs(L);
    OpenNativeModules(L);
    // Opening the modules must leave nothing behind on the Lua stack.
    EXPECT_EQ(lua_gettop(L), 0);
    Run(kPrelude);
  }
  ~NativeModules() override { lua_close(L); }

  void Run(const char* script) {
    // Both calls return nonzero on failure and leave the message on top of the stack; a script
    // that fails to load is not run. Because of strlen, a script must not contain a real zero
    // byte; the \0 in the raw strings is an escape that Lua reads.
    if (luaL_loadbuffer(L, script, strlen(script), "=test") || lua_pcall(L, 0, 0, 0)) {
      ADD_FAILURE() << lua_tostring(L, -1);
    }
  }

  void Set(const char* global, std::string_view value) {
    // Passing the length keeps zero bytes, which descriptor sets and encoded messages may contain.
    lua_pushlstring(L, value.data(), value.size());
    lua_setglobal(L, global);
  }

  // Initialised before the constructor body, although it is declared last, so the body can already
  // use it.
  lua_State* L = luaL_newstate();
};

TEST_F(NativeModules, ThePackagedOnesWork) {
  // The plain cjson raises an error on bad input, while cjson.safe returns nil and a message. Only
  // the nil reaches `same`, since a call that is not the last argument is cut to one value.
  Run(R"(
    local lpeg = require "lpeg"
    same(lpeg.C(lpeg.R"09" ^ 1):match("42x"), "42")
    same(require("bit").bxor(5, 3), 6)
    assert(require("socket.core").gettime() > 0)
    same(require("cjson").decode('{"a":[1,2]}'), {a = {1, 2}})
    assert(not pcall(require("cjson").decode, '{"a":'))
    same(require("cjson.safe").decode(("["):rep(5000)), nil)
  )");
}

TEST_F(NativeModules, CryptCodesAndSigns) {
  // The digests are compared by their first eight hex digits, that is four bytes. NaN is tried as
  // a length because it is neither below 1 nor above 1024, so a check for those two cases alone
  // would accept it.
  Run(R"(
    same(crypt.base64encode("a\0b"), "YQBi")
    same(crypt.base64decode("YQBi"), "a\0b")
    same(crypt.hexdecode(""), "")
    same(crypt.hexencode(crypt.sha1("abc")):sub(1, 8), "a9993e36")
    same(crypt.hexencode(crypt.sha256("abc")):sub(1, 8), "ba7816bf")
    same(crypt.hexencode(crypt.hmac_sha256("Jefe", "what do ya want for nothing?")):sub(1, 8), "5bdcc146")
    assert(#crypt.randomkey() == 8 and #crypt.randomkey(32) == 32 and crypt.randomkey() ~= crypt.randomkey())
    fails("not valid Base64", crypt.base64decode, "YQB")
    fails("1 to 1024", crypt.randomkey, 0 / 0)
  )");
}

TEST_F(NativeModules, SerializeKeepsValuesAndRefusesDamage) {
  // Trailing nils count, so four values go in and four come out. One case spells out the packed
  // bytes in full, so a change of the format shows here. Every shorter piece of the packed data,
  // down to the empty string, must be refused as truncated. The cycle is added to `save` only at
  // the end, since the earlier checks need it to be packable.
  Run(R"(
    local save = {1, 2.5, -2 ^ 53, name = "a\0b", [true] = false, deep = {{{}}}, [0.5] = math.huge}
    local packed = serialize.pack(nil, save, "", nil)
    same(select("#", serialize.unpack(packed)), 4)
    same({require("luaseri").unpack(packed)}, {nil, save, ""})
    same(serialize.pack({7}, "x"), "\7\4\1\0\0\0\4\7\0\0\0\0" .. "\6\1\0\0\0x" .. "\0")

    for size = 0, #packed - 1 do fails("truncated", serialize.unpack, packed:sub(1, size)) end
    fails("behind", serialize.unpack, packed .. "\0")
    fails("damaged", serialize.unpack, "\99\0")
    fails("nil", serialize.unpack, "\7\1\1\0\0")
    fails("too deeply", serialize.unpack, ("\7"):rep(100000))
    fails("too many", serialize.unpack, ("\1"):rep(100000) .. "\0")
    fails("cannot pack a function", serialize.pack, {print})
    save.deep[1].back = save
    fails("holds itself", serialize.pack, save)

    -- The interpreter keeps its own pointers in the payload of a NaN.
    local nan = serialize.unpack("\5" .. ("\1"):rep(5) .. "\255\253\255\0")
    assert(type(nan) == "number" and nan ~= nan)
  )");
}

constexpr const char* kGameProto = R"(
  syntax = "proto3";
  package game;
  import "old.proto";
  import "google/protobuf/timestamp.proto";
  enum Rank { NONE = 0; CAPTAIN = 2; }
  message Army {
    int32 size = 1; sint64 gold = 2; fixed64 id = 3; uint32 flags = 4; float speed = 5; double x = 6;
    bool moving = 7; string name = 8; bytes seal = 9; Rank rank = 10;
    repeated sint32 path = 11; repeated Army escorts = 12;
    map<string, int64> stock = 13; map<int32, old.Fort> forts = 14;
    oneof target { string city = 15; int32 tile = 16; }
    optional int32 morale = 17; google.protobuf.Timestamp since = 18; Army leader = 19;
  })";

// The proto2 counterpart: it has a required field and an explicit default, and `loose` and `tight`
// differ only in whether their elements are packed.
constexpr const char* kOldProto = R"(
  syntax = "proto2";
  package old;
  message Fort {
    required int32 level = 1; optional string owner = 2 [default = "nobody"];
    repeated int32 loose = 3; repeated int32 tight = 4 [packed = true];
  })";

class Pb : public NativeModules {
 protected:
  Pb() {
    mFolder.Write("game.proto", kGameProto);
    mFolder.Write("old.proto", kOldProto);
    Set("gameSet", Protoc("-o /dev/stdout game.proto"));
    Set("oldPath", mFolder.Write("old.pb", Protoc("-o /dev/stdout old.proto")));
    // The game set goes in before the file it imports, so its references cannot be settled at load
    // time. protoc leaves imports out of a set unless told otherwise, and no test loads the
    // timestamp file, yet `since` has to work.
    Run("assert(pb.load(gameSet)) assert(pb.loadfile(oldPath))");
  }

  // Runs protoc through the shell inside the scratch folder, with files standing in for its input
  // and output. It needs protoc on the PATH and a system with /dev/stdout. Each call overwrites
  // `in` and `out`, and a failed run is reported but does not stop the test.
  std::string Protoc(std::string_view arguments, std::string_view input = "") {
    mFolder.Write("in", input);
    EXPECT_EQ(std::system(fmt::format("cd '{}' && protoc {} <in >out", mFolder.Path(), arguments).c_str()),
              0);
    return mFolder.Read("out");
  }

  Testing::ScratchFolder mFolder;
};

TEST_F(Pb, AgreesWithProtocBothWays) {
  // The values sit at the edges: gold is -(2^53 + 1), which no double holds, and id is the largest
  // 64-bit value. A zero inside a oneof, as in escorts, must survive because it was set. The octal
  // "\000\377" here is the decimal "\0\255" in the Lua table.
  const std::string theirs = Protoc("--encode=game.Army game.proto", R"(
    size: -5 gold: -9007199254740993 id: 18446744073709551615 flags: 4294967295 speed: 1.5 x: -0.1
    moving: true name: "北境" seal: "\000\377" rank: CAPTAIN path: [1, -2, 300] escorts { tile: 0 }
    stock { key: "iron" value: 9007199254740992 } stock { key: "wood" value: 0 }
    forts { key: -7 value { level: 3 loose: [1, 2] tight: [3, 4] } } city: "Eske" morale: 0 since { seconds: 9 })");
  Set("theirs", theirs);
  // Without the option, decoding would add defaults that `army` does not list, and `same` would
  // object. Only the lengths of the encodings are compared, since map entries may be written in a
  // different order.
  Run(R"(
    local army = {
      size = -5, gold = "#-9007199254740993", id = "#18446744073709551615", flags = 4294967295, speed = 1.5,
      x = -0.1, moving = true, name = "北境", seal = "\0\255", rank = "CAPTAIN", path = {1, -2, 300},
      escorts = {{tile = 0, target = "tile"}}, stock = {iron = 2 ^ 53, wood = 0},
      forts = {[-7] = {level = 3, loose = {1, 2}, tight = {3, 4}}},
      city = "Eske", target = "city", morale = 0, since = {seconds = 9},
    }
    pb.option "no_default_values"
    same(pb.decode("game.Army", theirs), army)
    ours = pb.encode(".game.Army", army)
    same(#ours, #theirs)
  )");
  lua_getglobal(L, "ours");
  // The string stays on the stack while its pointer is in use, and its length is passed along
  // because it contains zero bytes. Decoding both messages with protoc then compares their
  // contents.
  EXPECT_EQ(Protoc("--decode=game.Army game.proto", {lua_tostring(L, -1), lua_objlen(L, -1)}),
            Protoc("--decode=game.Army game.proto", theirs));
}

TEST_F(Pb, A32BitFieldTakesEitherReadingOfItsBits) {
  // The bit library returns signed numbers, so `word` is -2147483643, the same 32 bits as
  // 2147483653. Decoding gives the reading of the field's own type: unsigned for flags, signed for
  // size and path.
  Run(R"(
    local word = bit.bor(bit.lshift(1, 31), 5)
    same(pb.encode("game.Army", {flags = word}), pb.encode("game.Army", {flags = 2147483653}))
    same(pb.decode("game.Army", pb.encode("game.Army", {flags = word})).flags, 2147483653)
    same(pb.decode("game.Army", pb.encode("game.Army", {size = 0xFFFFFFFF})).size, -1)
    same(pb.decode("game.Army", pb.encode("game.Army", {path = {bit.bnot(0)}})).path, {-1})
  )");
}

TEST_F(Pb, OptionsShapeWhatIsDecoded) {
  // Options stay in force once set, so the order of these steps matters. With the metatable
  // option, a cleared owner reads as "nobody" but must not be encoded. With int64_as_string, 2^40
  // turns into text although a double holds it exactly, while 12 stays a number.
  Run(R"(
    same(pb.decode("game.Army", ""), {
      size = 0, gold = 0, id = 0, flags = 0, speed = 0, x = 0, moving = false, name = "", seal = "",
      rank = "NONE", path = {}, escorts = {}, stock = {}, forts = {}})
    same(pb.decode("old.Fort", ""), {})
    pb.option "use_default_values"
    same(pb.decode("old.Fort", ""), {level = 0, owner = "nobody", loose = {}, tight = {}})
    pb.option "use_default_metatable"
    local fort = pb.decode("old.Fort", pb.encode("old.Fort", {level = 2, owner = "me"}))
    fort.owner = nil
    same(fort.owner, "nobody")
    same(pb.tohex(pb.encode("old.Fort", fort)), "08 02")

    local function again(army) return pb.decode("game.Army", pb.encode("game.Army", army)) end
    same(again{rank = 77}.rank, 77)
    same(again{}.rank, "NONE")
    pb.option "enum_as_value"
    same({again{rank = "CAPTAIN"}.rank, again{}.rank}, {2, 0})
    pb.option "int64_as_string"
    same({again{gold = 2 ^ 40}.gold, again{gold = "12"}.gold}, {"#1099511627776", 12})
    fails("not an option", pb.option, "fast")
  )");
}

TEST_F(Pb, RefusesWrongValuesAndDamagedBytes) {
  // Each turn of the `deep` loop wraps the message in another one, writing its length as two bytes
  // of seven bits, low part first. A length of 300 gives 300 % 128 + 128 = 172 and then 300 / 128
  // = 2. At three bytes a level, 200 levels stay far below the 16384 where a third byte would be
  // needed.
  Run(R"(
    local ring = {}
    ring.leader = ring
    for text, army in pairs{
      ["'game.Army.size': 1.5 is no int32"] = {size = 1.5},
      ["4294967296 is no int32"] = {size = 2 ^ 32},
      ["-2147483649 is no uint32"] = {flags = -2 ^ 31 - 1},
      ["nan is no sint64"] = {gold = 0 / 0},
      ["-1 is no fixed64"] = {id = -1},
      ["'#18446744073709551616' is no"] = {id = "#18446744073709551616"},
      ["boolean expected, got number"] = {moving = 0},
      ["no value 'KING'"] = {rank = "KING"},
      ["not UTF-8"] = {name = "\228\184"},
      ["table expected, got string"] = {escorts = {"x"}},
      ["both 'city' and 'tile'"] = {city = "a", tile = 1},
      ["holds itself"] = ring,
    } do fails(text, pb.encode, "game.Army", army) end

    fails("truncated", pb.decode, "game.Army", pb.encode("game.Army", {name = "Eske"}):sub(1, -2))
    local deep = ""
    for _ = 1, 200 do deep = "\98" .. string.char(#deep % 128 + 128, math.floor(#deep / 128)) .. deep end
    fails("too deeply", pb.decode, "game.Army", deep)
    fails("not a descriptor set", pb.load, gameSet:sub(1, -2))
    fails("cannot read", pb.loadfile, oldPath .. ".missing")

    local nan = pb.decode("game.Army", "\49" .. ("\1"):rep(5) .. "\255\253\255").x
    assert(type(nan) == "number" and nan ~= nan)
  )");
}

TEST_F(Pb, DescribesAndReplacesItsTypes) {
  // Same type name with a different field; only old.proto is compiled again, and the set is loaded
  // later, after the old description has been checked.
  mFolder.Write("old.proto", "syntax = 'proto3'; package old; message Fort { string motto = 1; }");
  Set("newSet", Protoc("-o /dev/stdout old.proto"));
  // Loading newSet replaces Fort while game.Army stays loaded, and its forts must follow the new
  // definition. After pb.clear, loading gameSet alone succeeds; the missing import is reported
  // when a message is encoded, even an empty one. A number like 1e99, far beyond any enum value,
  // must simply find nothing.
  Run(R"(
    local kinds, fields = {}, {}
    for name, _, kind in pb.types() do kinds[name] = kind end
    same({kinds[".game.Rank"], kinds[".old.Fort"], kinds[".game.Army.StockEntry"]}, {"enum", "message", "map"})
    for name, number, _, _, label in pb.fields "old.Fort" do fields[number] = name .. " " .. label end
    same(fields, {"level required", "owner optional", "loose repeated", "tight packed"})
    same({pb.field("old.Fort", 2)}, {"owner", 2, "string", "nobody", "optional"})
    same({pb.field("game.Army", "tile")}, {"tile", 16, "int32", nil, "optional", "target"})
    same({pb.enum("game.Rank", 2), pb.enum("game.Rank", "CAPTAIN"), pb.enum("game.Rank", 1e99)}, {"CAPTAIN", 2})

    pb.load(newSet)
    same(pb.decode("game.Army", pb.encode("game.Army", {forts = {{motto = "hold"}}})).forts, {{motto = "hold"}})
    pb.clear()
    same(pb.type "old.Fort", nil)
    pb.load(gameSet)
    fails('Import "old.proto" has not been loaded', pb.encode, "game.Army", {})
  )");
}

}  // namespace
}  // namespace Engine
