/*
 * Moves values between C++ and the Lua stack and carries errors across. A Frame reserves stack,
 * puts the error handler below the call and restores the stack at its end; the end of the
 * outermost one also frees a state closed meanwhile. In the other direction, RunForScript turns
 * C++ exceptions into Lua errors. Integers and shapes have one function that grades how well a
 * value fits and one that reads it, and both use the same parsing, so that they accept the same
 * values.
 */
#include "engine/script/Stack.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/ScopeExit.h"
#include "engine/script/Runtime.h"

namespace Engine::Script {
namespace {

// LuaJIT does not count calls that pass through C, and each costs native stack.
constexpr int kMaxDepth = 180;
constexpr int64_t kExactInDouble = int64_t{1} << 53;
constexpr size_t kMaxShownText = 40;

lua_State* OpenThread() {
  if (!gRuntime.isOpen) throw InvalidOperationError("no Lua state is open");
  return gRuntime.running;
}

// The "#123" form of a 64-bit integer. `above` tells a value beyond INT64_MAX, whose bits `value` holds.
bool ParseLongInteger(std::string_view text, int64_t& value, bool& above) {
  if (!text.starts_with('#')) return false;
  const auto parse = [&](auto& number) {
    const auto [end, error] = std::from_chars(text.begin() + 1, text.end(), number);
    return error == std::errc() && end == text.end();
  };
  above = false;
  // Signed first, then unsigned: "#18446744073709551615" overflows int64_t, fits uint64_t, and
  // comes back as -1 with `above` set. Trailing characters and a bare "#" fail.
  if (parse(value)) return true;
  uint64_t large = 0;
  if (!parse(large)) return false;
  value = static_cast<int64_t>(large);
  above = true;
  return true;
}

// The whole number that a value stands for, a fraction cut off; false for one that no 64-bit type holds.
bool ToWhole(lua_State* L, int index, int64_t& value, bool& above) {
  const int type = lua_type(L, index);
  // Only the "#" form counts. A plain "12" is refused, although Lua itself would convert it.
  if (type == LUA_TSTRING) return ParseLongInteger(lua_tostring(L, index), value, above);
  if (type != LUA_TNUMBER) return false;
  const double number = lua_tonumber(L, index);
  // The test is negated so that NaN, for which both comparisons are false, is refused too.
  if (!(number >= -0x1p63 && number < 0x1p64)) return false;
  above = number >= 0x1p63;
  value = above ? static_cast<int64_t>(static_cast<uint64_t>(number)) : static_cast<int64_t>(number);
  return true;
}

// What a 64-bit integer in a string must be.
constexpr std::string_view kLongIntegerText = R"(an integer, or a string of "#" followed by decimal digits)";

// A range that only 64 bits hold, whose numbers may come as text.
bool IsLong(ScriptRange range) { return range.min < INT32_MIN || range.max > UINT32_MAX; }

bool IsInRange(int64_t value, bool above, ScriptRange range) {
  if (above) return static_cast<uint64_t>(value) <= range.max;
  // A negative value skips the upper bound, since as unsigned it would look huge: -1 would become
  // 2^64 - 1.
  return value >= range.min && (value < 0 || static_cast<uint64_t>(value) <= range.max);
}

void PushLongInteger(lua_State* L, const std::string& digits) { lua_pushstring(L, ('#' + digits).c_str()); }

// Every shape's field names, after one another in a table of the registry from 1, so that reading a field
// needs no hashing of its name.
constexpr std::span<const char* const> kFieldNameLists[] = {kVectorFields, kColorFields, kRectFields,
                                                            kMatrixFields};

// Where the shape's names start in that table; 0 for names that are not there.
int FirstFieldName(const Shape& shape) {
  int first = 1;
  for (const std::span<const char* const> names : kFieldNameLists) {
    // The arrays are compared by address, so a shape is found only if its fields begin at the
    // start of one of these lists.
    if (shape.fields.data() == names.data()) return first;
    first += std::ssize(names);
  }
  return 0;
}

// Reads the fields in order, and gives how many were numbers before the first that was not.
size_t ReadFields(lua_State* L, int table, const Shape& shape, void* value) {
  const int top = lua_gettop(L);
  const int firstName = FirstFieldName(shape);
  if (firstName) lua_rawgeti(L, LUA_REGISTRYINDEX, gRuntime.fieldNames);
  const auto pushName = [&](size_t field) {
    firstName ? lua_rawgeti(L, top + 1, firstName + static_cast<int>(field))
              : lua_pushstring(L, shape.fields[field]);
  };
  size_t count = 0;
  for (bool isNumber = true; isNumber && count < shape.fields.size(); count += isNumber) {
    pushName(count);
    lua_rawget(L, table);
    if (lua_type(L, -1) == LUA_TNIL) {
      lua_pop(L, 1);
      // lua_rawget has consumed the name, so it is pushed again for a read that follows `__index`.
      pushName(count);
      GetTable(L, table);
    }
    isNumber = lua_type(L, -1) == LUA_TNUMBER;
    if (isNumber) shape.Set(value, count, lua_tonumber(L, -1));
    lua_pop(L, 1);
  }
  lua_settop(L, top);
  return count;
}

// A colour may lack its alpha, and a point in the plane passes for one in space.
size_t RequiredFields(const Shape& shape) {
  // The condition subtracts 1 when true: three fields need 2, four with an alpha need 3, and four
  // without one need all 4.
  return shape.fields.size() - (shape.HasAlpha() || shape.fields.size() == 3);
}

bool HasFurtherAxis(lua_State* L, int table, const Shape& shape) {
  if (shape.fields.size() >= std::size(kVectorFields)) return false;
  lua_pushstring(L, kVectorFields[shape.fields.size()]);
  lua_rawget(L, table);
  const bool has = !lua_isnil(L, -1);
  lua_pop(L, 1);
  return has;
}

}  // namespace

Runtime gRuntime;

Frame::Frame() : Frame(OpenThread()) {}

Frame::Frame(lua_State* thread) : L(thread) {
  // Both checks come before the count goes up. No destructor runs for a constructor that throws,
  // so a count raised earlier would never come down.
  if (gRuntime.depth >= kMaxDepth)
    throw OverflowError("calls between scripts and the engine are nested too deeply");
  if (!lua_checkstack(L, LUA_MINSTACK)) throw OverflowError("the Lua stack is full");
  ++gRuntime.depth;
  lua_rawgeti(L, LUA_REGISTRYINDEX, gRuntime.errorHandler);
  mHandler = lua_gettop(L);
}

Frame::~Frame() {
  // The stack is cut first, since the next line may free the state it belongs to.
  lua_settop(L, mHandler - 1);
  if (--gRuntime.depth == 0 && !gRuntime.isOpen) FreeStateWhenIdle();
}

void Frame::Call(int arguments, int results) const {
  if (lua_pcall(L, arguments, results, mHandler) == 0) return;
  const char* message = lua_tostring(L, -1);
  throw ScriptError(message ? message : "error without a message");
}

void PushError(lua_State* L, const std::exception& error) {
  // A script's own error already says where it came from.
  dynamic_cast<const ScriptError*>(&error) ? lua_pushliteral(L, "") : luaL_where(L, 1);
  lua_pushstring(L, error.what());
  lua_concat(L, 2);
}

int RunForScript(lua_State* L, lua_CFunction body) {
  try {
    if (!gRuntime.isOpen) throw InvalidOperationError("the Lua state has been closed");
    const ScopedValue running(gRuntime.running, L);
    return body(L);
  } catch (const std::exception& error) {
    PushError(L, error);
  }
  // lua_error does not return, so it stands after the catch block, where the exception object has
  // already been destroyed.
  return lua_error(L);
}

// The base is initialised before the members, so the message is built before `requirement` is
// moved from.
Mismatch::Mismatch(std::string requirement, int index)
    : TypeError("expected " + requirement), requirement(std::move(requirement)), index(index) {}

void ThrowMismatch(lua_State* L, int index, std::string (*expected)()) {
  throw Mismatch(Concat(expected(), ", got ", DescribeValue(L, index)), AbsoluteIndex(L, index));
}

void ThrowIntegerMismatch(lua_State* L, int index, ScriptRange range, std::string (*expected)()) {
  // A number can only fail on its range, so even 1e30, which ToWhole refuses, gets the message
  // with the bounds. NaN is reported as a wrong type.
  const bool isNumber = lua_type(L, index) == LUA_TNUMBER && !std::isnan(lua_tonumber(L, index));
  int64_t value;
  bool above;
  if (!isNumber && !ToWhole(L, index, value, above)) {
    // The type's name, "integer|string", would contradict itself here.
    if (lua_type(L, index) == LUA_TSTRING && IsLong(range))
      throw Mismatch(Concat(kLongIntegerText, ", got ", DescribeValue(L, index)), AbsoluteIndex(L, index));
    ThrowMismatch(L, index, expected);
  }
  const std::string given = isNumber ? ToText(lua_tonumber(L, index)) : lua_tostring(L, index);
  const ScriptRange accepted = range.Accepted();
  throw Mismatch(Concat("an integer from ", accepted.min, " to ", accepted.max, ", got ", given),
                 AbsoluteIndex(L, index));
}

std::string DescribeValue(lua_State* L, int index) {
  if (const Box* box = ToBox(L, index)) return (box->IsDestroyed() ? "destroyed " : "") + box->type->name;
  if (lua_type(L, index) == LUA_TNUMBER) return "number " + ToText(lua_tonumber(L, index));
  // A short text is shown, so that a misspelt class or key name can be seen in the error; a long or
  // unprintable one is not copied into the log.
  if (lua_type(L, index) == LUA_TSTRING) {
    size_t length = 0;
    const char* data = lua_tolstring(L, index, &length);
    const std::string_view text(data, length);
    const bool printable = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
    return text.size() <= kMaxShownText && printable ? Concat("string \"", text, '"') : "string";
  }
  return lua_isnone(L, index) ? "nil" : luaL_typename(L, index);
}

bool IsCallable(lua_State* L, int index) {
  if (lua_isfunction(L, index)) return true;
  if (!lua_istable(L, index) || !luaL_getmetafield(L, index, "__call")) return false;
  lua_pop(L, 1);
  return true;
}

// Replaces the key on top of the stack with its value. With the key in slot 5, the raw read lands
// in 6. If that is nil and there is a metatable, a Frame puts its handler in 7 and the call starts
// at 8. The result must move to 6 before the Frame ends, because its end drops everything from 7
// up.
void GetTable(lua_State* L, int table) {
  table = AbsoluteIndex(L, table);
  const int key = lua_gettop(L);
  lua_pushvalue(L, key);
  lua_rawget(L, table);
  if (lua_isnil(L, -1) && lua_getmetatable(L, table)) {
    lua_pop(L, 1);
    const Frame frame(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, gRuntime.indexer);
    lua_pushvalue(L, table);
    lua_pushvalue(L, key);
    frame.Call(2, 1);
    lua_replace(L, key + 1);
  }
  lua_replace(L, key);
}

// Leaves the field below the table, ready for a call with the table as `self`; both stay on the
// stack when the result is false. The table must not be missing, because GetTable reads it raw.
bool PushMethod(lua_State* L, const LuaTable& table, std::string_view name) {
  table.Push(L);
  lua_pushlstring(L, name.data(), name.size());
  GetTable(L, -2);
  lua_insert(L, -2);
  return lua_isfunction(L, -2);
}

void ClearTable(lua_State* L, int table) {
  for (lua_pushnil(L); lua_next(L, table);) {
    lua_pop(L, 1);
    // lua_rawset consumes this copy, and lua_next needs the original key to go on. `table` must be
    // an absolute index, since the stack grows here.
    lua_pushvalue(L, -1);
    lua_pushnil(L);
    lua_rawset(L, table);
  }
}

// In a range that includes 3, the number 3 is an exact match, while 3.5 and "#3" are weak ones. A
// value outside the range that Accepted still admits is weak too.
int MatchInteger(lua_State* L, int index, ScriptRange range) {
  int64_t value;
  bool above;
  if (!ToWhole(L, index, value, above) || !IsInRange(value, above, range.Accepted())) return kNoMatch;
  if (!IsInRange(value, above, range)) return kWeakMatch;
  const double whole = above ? static_cast<double>(static_cast<uint64_t>(value)) : static_cast<double>(value);
  return lua_type(L, index) == LUA_TNUMBER && lua_tonumber(L, index) == whole ? kExactMatch : kWeakMatch;
}

bool ToInteger(lua_State* L, int index, ScriptRange range, int64_t& value) {
  bool above;
  return ToWhole(L, index, value, above) && IsInRange(value, above, range.Accepted());
}

void PushInteger(lua_State* L, int64_t value) {
  // 9007199254740992, which is 2^53, goes as a number; 9007199254740993, which a double cannot
  // hold, goes as text.
  if (value < -kExactInDouble || value > kExactInDouble) return PushLongInteger(L, std::to_string(value));
  lua_pushnumber(L, static_cast<double>(value));
}

void PushUnsigned(lua_State* L, uint64_t value) {
  value > INT64_MAX ? PushLongInteger(L, std::to_string(value)) : PushInteger(L, static_cast<int64_t>(value));
}

int MatchShape(lua_State* L, int index, const Shape& shape) {
  if (!lua_istable(L, index)) return kNoMatch;
  index = AbsoluteIndex(L, index);
  Matrix4 scratch;
  const size_t count = ReadFields(L, index, shape, &scratch);
  if (count < RequiredFields(shape)) return kNoMatch;
  if (count < shape.fields.size()) return kWeakMatch;
  // A table that also has the next vector field grades lower, so that a point in space prefers a
  // three-field shape to a two-field one.
  return HasFurtherAxis(L, index, shape) ? kGoodMatch : kExactMatch;
}

bool ToShape(lua_State* L, int index, const Shape& shape, void* value) {
  if (!lua_istable(L, index)) return false;
  const size_t count = ReadFields(L, AbsoluteIndex(L, index), shape, value);
  if (count < RequiredFields(shape)) return false;
  // Only the last field can be missing here: an alpha becomes opaque, a third coordinate 0. When
  // the function fails, `value` may already hold the fields read so far.
  if (count < shape.fields.size()) shape.Set(value, count, shape.HasAlpha() ? shape.Opaque() : 0);
  return true;
}

void PushShape(lua_State* L, const Shape& shape, const void* value) {
  lua_createtable(L, 0, std::ssize(shape.fields));
  for (size_t i = 0; i < shape.fields.size(); ++i) {
    lua_pushnumber(L, shape.Get(value, i));
    lua_setfield(L, -2, shape.fields[i]);
  }
  PushFromPrelude(L, shape.name);
  lua_setmetatable(L, -2);
}

void OpenShapes(lua_State* L) {
  lua_newtable(L);
  int slot = 0;
  for (const std::span<const char* const> names : kFieldNameLists) {
    for (const char* name : names) {
      lua_pushstring(L, name);
      // FirstFieldName computes its offsets from this numbering, so both must walk the lists in
      // the same order from 1.
      lua_rawseti(L, -2, ++slot);
    }
  }
  gRuntime.fieldNames = luaL_ref(L, LUA_REGISTRYINDEX);
}

void PushFromPrelude(lua_State* L, const char* name) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, gRuntime.prelude);
  lua_getfield(L, -1, name);
  lua_remove(L, -2);
}

}  // namespace Engine::Script
