/*
 * Represents engine objects and plain records in Lua as Box userdata, and hands out the same box
 * while it lives, so that scripts can compare with ==. PushBoxOf looks in a weak table first and
 * makes a box only when it finds none; Prepared builds a class's metatable when the class is first
 * needed in an epoch of the runtime. Objects share the table that OpenUserdata makes, which must
 * run before the first PushObject, while records have one table per class.
 */
#include "engine/base/ScopeExit.h"
#include "engine/script/ClassChange.h"
#include "engine/script/Runtime.h"
#include "engine/script/ScriptClass.h"
#include "engine/script/Stack.h"

namespace Engine::Script {
namespace {

// Weak values let an unused box be collected, and Lua clears its entry before running __gc, so a
// finalised box is not handed out again.
int NewWeakTable(lua_State* L) {
  lua_newtable(L);
  lua_createtable(L, 0, 1);
  lua_pushliteral(L, "v");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

// Clears the signature too, so that ToBox gives null if another finaliser still reaches this box.
int CollectBox(lua_State* L) {
  if (Box* box = ToBox(L, 1)) {
    const ScopedValue running(gRuntime.running, L);
    box->signature = nullptr;
    box->object = nullptr;
    box->record = nullptr;
  }
  return 0;
}

int BoxToString(lua_State* L) {
  const Box* box = ToBox(L, 1);
  const std::string text = box && box->object ? box->object->ToString() : DescribeValue(L, 1);
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

// The references hold for one epoch only. FillMetatable runs after __tostring is set and may
// replace it, but before __gc and __metatable, which therefore stand.
const ScriptClass& Prepared(lua_State* L, const ClassInfo& type) {
  ScriptClass& script = ScriptClassOf(type);
  if (script.epoch == gRuntime.epoch) return script;
  lua_newtable(L);
  lua_pushcfunction(L, ForScript<BoxToString>);
  lua_setfield(L, -2, "__tostring");
  FillMetatable(L, type);
  lua_pushcfunction(L, CollectBox);
  lua_setfield(L, -2, "__gc");
  lua_pushstring(L, type.FullName().c_str());
  lua_setfield(L, -2, "__metatable");
  script.metatable = luaL_ref(L, LUA_REGISTRYINDEX);
  script.instances = NewWeakTable(L);
  script.epoch = gRuntime.epoch;
  return script;
}

// Expects the box on top of the stack and leaves it there.
void SetClass(lua_State* L, Box& box, const ClassInfo& type) {
  box.type = &type;
  lua_rawgeti(L, LUA_REGISTRYINDEX, Prepared(L, type).metatable);
  lua_setmetatable(L, -2);
}

// Pushes the box that a weak table has under the key, after making an empty one if there is none.
Box& PushBoxOf(lua_State* L, int weakTable, double key) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, weakTable);
  lua_pushnumber(L, key);
  lua_rawget(L, -2);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    new (lua_newuserdata(L, sizeof(Box))) Box{&kBoxSignature};
    lua_pushnumber(L, key);
    lua_pushvalue(L, -2);
    // The stack holds table, box, key and box again, so the table is at -4.
    lua_rawset(L, -4);
  }
  lua_remove(L, -2);
  return *static_cast<Box*>(lua_touserdata(L, -1));
}

}  // namespace

void OpenUserdata(lua_State* L) { gRuntime.objects = NewWeakTable(L); }

// Looks at the type alone, so a destroyed object still matches. A lineage of 2 entries scores 5
// and one of 3 scores 6.
int MatchClass(lua_State* L, int index, const ClassInfo& type) {
  const Box* box = ToBox(L, index);
  if (!box || !box->type->IsA(type)) return kNoMatch;
  // The nearer base class wins.
  return kExactMatch + std::ssize(type.lineage);
}

void* ToRecord(lua_State* L, int index, const ClassInfo& type) {
  const Box* box = ToBox(L, index);
  return box && box->record && box->type->IsA(type) ? box->type->Upcast(box->record.get(), type) : nullptr;
}

void PushObject(lua_State* L, const Object* object) {
  if (!object || object->IsDestroyed() || !gRuntime.isOpen) return lua_pushnil(L);
  Box& box = PushBoxOf(L, gRuntime.objects, object->GetInstanceID());
  // A transform that was replaced by one of another class keeps its userdata.
  if (box.type == &object->GetClass()) return;
  box.object = const_cast<Object*>(object);
  SetClass(L, box, object->GetClass());
}

// Pushes only for the effect: an existing userdata gets the metatable of the new class, and the
// frame then drops it from the stack.
void FollowClassChange(const Object& object) {
  if (!gRuntime.isOpen) return;
  const Frame frame;
  PushObject(frame.L, &object);
}

// The key is the record's address. A live box shares ownership, so that address cannot pass to
// another record meanwhile.
void PushRecord(lua_State* L, std::shared_ptr<void> record, const ClassInfo& type) {
  if (!record || !gRuntime.isOpen) return lua_pushnil(L);
  Box& box =
      PushBoxOf(L, Prepared(L, type).instances, static_cast<double>(std::bit_cast<uintptr_t>(record.get())));
  if (box.type) return;
  box.record = std::move(record);
  SetClass(L, box, type);
}

const ClassInfo* ToClass(lua_State* L, int index) {
  if (lua_type(L, index) == LUA_TSTRING) return FindClass(lua_tostring(L, index));
  if (!lua_istable(L, index)) return nullptr;
  // The pushes below would shift a negative index.
  index = AbsoluteIndex(L, index);
  lua_rawgeti(L, LUA_REGISTRYINDEX, gRuntime.classOfTable);
  lua_pushvalue(L, index);
  lua_rawget(L, -2);
  const auto* type = static_cast<const ClassInfo*>(lua_touserdata(L, -1));
  lua_pop(L, 2);
  return type;
}

// The upvalue keeps the record alive as long as the function. Closure is never defined; typeid
// accepts a pointer to an incomplete type.
void PushClosure(lua_State* L, lua_CFunction body, std::shared_ptr<void> record) {
  struct Closure;
  PushRecord(L, std::move(record), ClassOf(typeid(Closure*)));
  lua_pushcclosure(L, body, 1);
}

// A number is refused, not converted. On failure `bytes` is left untouched.
bool ToByteSpan(lua_State* L, int index, ByteSpan& bytes) {
  if (lua_type(L, index) == LUA_TSTRING) {
    size_t length;
    const char* text = lua_tolstring(L, index, &length);
    bytes = AsBytes({text, length});
    return true;
  }
  const void* buffer = ToRecord(L, index, ClassOf<Bytes>());
  if (buffer) bytes = *static_cast<const Bytes*>(buffer);
  return buffer;
}

}  // namespace Engine::Script
