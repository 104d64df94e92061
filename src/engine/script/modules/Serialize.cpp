/*
 * Packs Lua values into a byte string and reads them back. Each value is a tag byte followed by
 * its payload, a table is a run of keys and values closed by End, and another End closes the
 * whole. Packer and Unpacker must agree on this layout: pack(1) gives the bytes 4, 1, 0, 0, 0, 0.
 */
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#include <fmt/format.h>

#include "engine/script/modules/Module.h"

namespace Engine::Modules {
namespace {

static_assert(std::endian::native == std::endian::little, "packed numbers are little-endian");

// Games keep packed values in files, so these numbers never change.
enum class Tag : uint8_t { End, Nil, False, True, Integer, Number, String, Table };

class Packer {
 public:
  explicit Packer(lua_State* state) : L(state) {}

  std::string PackAll() {
    // The count is taken first, because walking a table pushes more values above the arguments.
    for (int index = 1, count = lua_gettop(L); index <= count; ++index) Value(index, 0);
    Put(Tag::End);
    return std::move(mOut);
  }

 private:
  // Writes as many bytes as the argument's type has, so callers cast to the exact width that Take
  // reads.
  void Put(const auto&... values) {
    (mOut.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  }

  // The index must be absolute, since Table pushes while it uses it. Checking the type first means
  // a number key is never read as text, which would break lua_next.
  void Value(int index, int depth) {
    switch (lua_type(L, index)) {
      case LUA_TNIL: return Put(Tag::Nil);
      case LUA_TBOOLEAN: return Put(lua_toboolean(L, index) ? Tag::True : Tag::False);
      case LUA_TNUMBER: return Number(lua_tonumber(L, index));
      case LUA_TSTRING: return String(ToText(L, index));
      case LUA_TTABLE: return Table(index, depth + 1);
      default: throw TypeError(fmt::format("cannot pack a {}", luaL_typename(L, index)));
    }
  }

  void Number(double number) {
    const bool negativeZero = number == 0 && std::signbit(number);
    // Whole numbers up to 2147483647 either way take 5 bytes instead of 9. Negative zero would
    // lose its sign as an integer, and NaN fails the first comparison, so both are stored as
    // doubles.
    if (std::abs(number) <= INT32_MAX && number == std::trunc(number) && !negativeZero) {
      Put(Tag::Integer, static_cast<int32_t>(number));
    } else {
      Put(Tag::Number, number);
    }
  }

  void String(std::string_view text) {
    Put(Tag::String, static_cast<uint32_t>(text.size()));
    mOut += text;
  }

  void Table(int index, int depth) {
    EnterTable(L, depth);
    Put(Tag::Table);
    // The walk is raw, so metatables are ignored. A table reached by two paths is packed twice and
    // comes back as two tables.
    for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 1)) {
      Value(lua_gettop(L) - 1, depth);
      Value(lua_gettop(L), depth);
    }
    Put(Tag::End);
  }

  lua_State* L;
  std::string mOut;
};

class Unpacker {
 public:
  Unpacker(lua_State* state, std::string_view packed) : L(state), mRest(packed) {}

  // Returns how many values it pushed.
  int PushAll() {
    int count = 0;
    for (Tag tag; (tag = Take<Tag>()) != Tag::End; ++count) {
      // The results all stay on the stack, so each one needs a slot of its own.
      luaL_checkstack(L, 1, "too many packed values");
      PushValue(tag, 0);
    }
    if (!mRest.empty()) throw FormatError("there are bytes behind the packed values");
    return count;
  }

 private:
  std::string_view TakeBytes(size_t count) {
    if (count > mRest.size()) throw FormatError("the packed values are truncated");
    // With 10 bytes left and a count of 4, mRest keeps the last 6 and the first 4 are returned.
    return std::exchange(mRest, mRest.substr(count)).substr(0, count);
  }

  template <class T>
  T Take() {
    T value;
    // Packed numbers have no alignment, so they are copied out instead of being read in place.
    std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
    return value;
  }

  void PushValue(Tag tag, int depth) {
    switch (tag) {
      case Tag::Nil: return lua_pushnil(L);
      case Tag::False: return lua_pushboolean(L, false);
      case Tag::True: return lua_pushboolean(L, true);
      case Tag::Integer: return lua_pushnumber(L, Take<int32_t>());
      case Tag::Number: return lua_pushnumber(L, Take<double>());
      case Tag::String: return PushText(L, TakeBytes(Take<uint32_t>()));
      case Tag::Table: return PushTable(depth + 1);
      default: throw FormatError("the packed values are damaged");
    }
  }

  void PushTable(int depth) {
    EnterTable(L, depth);
    lua_newtable(L);
    // End is never the tag of a key, so it can close the table. In the place of a value it reaches
    // the default branch of PushValue and throws.
    for (Tag tag; (tag = Take<Tag>()) != Tag::End;) {
      PushValue(tag, depth);
      PushValue(Take<Tag>(), depth);
      lua_rawset(L, -3);
    }
  }

  lua_State* L;
  // A view into the packed text, which must outlive the unpacker.
  std::string_view mRest;
};

int Pack(lua_State* L) {
  PushText(L, Packer(L).PackAll());
  return 1;
}

int Unpack(lua_State* L) { return Unpacker(L, CheckText(L, 1)).PushAll(); }

}  // namespace

int OpenSerialize(lua_State* L) {
  static constexpr luaL_Reg functions[] = {{"pack", Exported<Pack>}, {"unpack", Exported<Unpack>}, {}};
  lua_newtable(L);
  luaL_register(L, nullptr, functions);
  return 1;
}

}  // namespace Engine::Modules
