#pragma once

#include <limits>

#include <lua.hpp>

#include "engine/base/Bytes.h"
#include "engine/base/Error.h"
#include "engine/reflect/Kinds.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/Shape.h"
#include "engine/script/LuaValue.h"

namespace Engine {
struct ScriptFunction;
}

// The plain functions under the binder's templates. None of them raises a Lua error: they throw.
namespace Engine::Script {

// A stretch of the running coroutine's stack for C++ to call from. Whatever was pushed is dropped at its end.
class Frame {
 public:
  // Throws when no state is open.
  Frame();
  // Also for a state that was closed under the running script.
  explicit Frame(lua_State* thread);
  Frame(const Frame&) = delete;
  ~Frame();

  // lua_pcall, with a failure thrown as a ScriptError.
  void Call(int arguments, int results) const;

  lua_State* const L;

 private:
  int mHandler;
};

// Runs the body of a lua_CFunction, and turns what it throws into a Lua error.
int RunForScript(lua_State* L, lua_CFunction body);
template <lua_CFunction Body>
int ForScript(lua_State* L) {
  return RunForScript(L, Body);
}
// Pushes the message of an error that a script is about to get.
void PushError(lua_State* L, const std::exception& error);

// Runs a published member that has one signature, of `count` parameters and without defaults; a call with
// any other number of arguments takes the general way, which chooses and completes them.
int RunExactly(lua_State* L, lua_CFunction invoke, int count);
template <lua_CFunction Invoke, int Count>
int CallExactly(lua_State* L) {
  return RunExactly(L, Invoke, Count);
}

// How well a value suits a type; it decides between overloads.
inline constexpr int kNoMatch = 0, kWeakMatch = 1, kGoodMatch = 2, kExactMatch = 3;

struct Mismatch : TypeError {
  Mismatch(std::string requirement, int index);
  // What the value at `index` fails, and the value: "an integer from 0 to 255, got 256".
  std::string requirement;
  int index;
};
[[noreturn]] void ThrowMismatch(lua_State* L, int index, std::string (*expected)());
// "nil", "number 1.5", "Transform", "destroyed Transform".
std::string DescribeValue(lua_State* L, int index);

inline int AbsoluteIndex(lua_State* L, int index) { return index < 0 ? lua_gettop(L) + index + 1 : index; }
bool IsCallable(lua_State* L, int index);
// Replaces the key on top by table[key], following `__index`.
void GetTable(lua_State* L, int table);
// Pushes table[name] and the table, and tells whether the former is a function.
bool PushMethod(lua_State* L, const LuaTable& table, std::string_view name);
// Empties a table in place.
void ClearTable(lua_State* L, int table);

// The numbers that scripts may pass for an integer type. An 8-, 16- or 64-bit type takes exactly those that
// it holds, so that nothing wraps. A 32-bit type also takes the other reading of its bits, since `bit` gives
// signed words and a mask is written 0xFFFFFFFF: any whole number from -2^31 to 2^32 - 1, as stored files
// do (kRangeOf).
struct ScriptRange {
  // What the type holds.
  int64_t min;
  uint64_t max;
  bool takesEitherReading = false;

  // Everything that may be passed.
  constexpr ScriptRange Accepted() const {
    constexpr IntegerRange kBothReadings = kRangeOf<int32_t>;
    return takesEitherReading ? ScriptRange{kBothReadings.min, kBothReadings.max} : *this;
  }
};
template <class T>
requires std::is_integral_v<T>
inline constexpr ScriptRange kScriptRangeOf{std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                                            sizeof(T) == 4};

// A number that only the other reading of the bits holds is a weak match, so that an overload of a wider
// or floating-point type takes it where there is one.
int MatchInteger(lua_State* L, int index, ScriptRange range);
// The value's bits; for an unsigned 64-bit range the number may lie above INT64_MAX. A 32-bit type keeps
// the low 32 bits of `value`.
bool ToInteger(lua_State* L, int index, ScriptRange range, int64_t& value);
// A Mismatch that names the range when the value is a number outside it.
[[noreturn]] void ThrowIntegerMismatch(lua_State* L, int index, ScriptRange range, std::string (*expected)());
void PushInteger(lua_State* L, int64_t value);
void PushUnsigned(lua_State* L, uint64_t value);

int MatchShape(lua_State* L, int index, const Shape& shape);
bool ToShape(lua_State* L, int index, const Shape& shape, void* value);
void PushShape(lua_State* L, const Shape& shape, const void* value);

// The userdata that stands for an engine object (`object`) or for a plain one (`record`).
struct Box {
  bool IsDestroyed() const { return !record && !object; }

  const void* signature;
  const ClassInfo* type;
  Handle<Object> object;
  std::shared_ptr<void> record;
};

// Scripts cannot write an address into a userdata, so no other one starts with this.
inline constexpr char kBoxSignature = 0;

// Null for every other value.
inline Box* ToBox(lua_State* L, int index) {
  auto* box = static_cast<Box*>(lua_touserdata(L, index));
  return box && lua_objlen(L, index) == sizeof(Box) && box->signature == &kBoxSignature ? box : nullptr;
}
int MatchClass(lua_State* L, int index, const ClassInfo& type);
// Both are null unless the value is a living instance of the class. Every call of a method reads its self
// with one of them, so the first is inline.
inline Object* ToObject(lua_State* L, int index, const ClassInfo& type) {
  const Box* box = ToBox(L, index);
  Object* object = box ? box->object.Get() : nullptr;
  return object && object->GetClass().IsA(type) ? object : nullptr;
}
void* ToRecord(lua_State* L, int index, const ClassInfo& type);
// Both push nil for what is absent.
void PushObject(lua_State* L, const Object* object);
void PushRecord(lua_State* L, std::shared_ptr<void> record, const ClassInfo& type);
// The published member that is running, from inside the call of one of its overloads.
const ScriptFunction& RunningMember(lua_State* L);
// Takes a class's table or its name; null for anything else.
const ClassInfo* ToClass(lua_State* L, int index);
// Pushes a function that runs `body` with the record as its upvalue 1.
void PushClosure(lua_State* L, lua_CFunction body, std::shared_ptr<void> record);

// The bytes of a string or of an `Engine.Bytes`.
bool ToByteSpan(lua_State* L, int index, ByteSpan& bytes);

// How a live view reaches one type of container. Keys and values are named by their places on the stack.
struct ViewType {
  enum class Kind { List, Map, Event };

  Kind kind;
  const std::type_info& container;
  size_t (*size)(void* container);
  void (*clear)(void* container);
  void (*remove)(lua_State* L, void* container, int key);
  // For a list, the key after the last appends; an event takes only that.
  void (*set)(lua_State* L, void* container, int key, int value);
  void (*get)(lua_State* L, void* container, int key) = nullptr;
  void (*pushKeys)(lua_State* L, void* container) = nullptr;
};

// `owner` is the box of the object that the container lies in, or null for a static one. `field` is the
// member that errors raised through the view name.
void PushView(lua_State* L, const ViewType& type, void* container, const Box* owner,
              const ScriptFunction* field);
void PushView(lua_State* L, const ViewType& type, std::shared_ptr<void> container);
// The container behind a view of that type, or null. The pointer owns it where the view does.
std::shared_ptr<void> ToViewed(lua_State* L, int index, const std::type_info& container);
// The place in a list of `count` elements that the key, counted from 1, names; else a RangeError.
size_t ListIndex(lua_State* L, int key, size_t count);

}  // namespace Engine::Script
