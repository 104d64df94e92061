#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

// Handles to script values. All are for the main thread, and all read as missing once their state has closed.
// A file that uses their templates includes engine/script/Convert.h, or Class.h.
namespace Engine {

// Any script value. Copies of a handle are the same handle: they have one share count between them.
class LuaValue {
 public:
  enum class Kind { Nil, Bool, Number, String, Table, Function, Other };

  LuaValue() = default;
  LuaValue(lua_State* L, int index);
  template <class T>
  static LuaValue From(const T& value);

  // False for nil, after the last Release, and once the state has closed.
  explicit operator bool() const;
  Kind GetKind() const;
  bool operator==(const LuaValue& other) const;

  // A new handle has one share. Release gives up one, and the value with the last. A value whose handles are
  // all dropped is given up too, so most code needs neither.
  void AddShare() const;
  void Release() const;

  template <class T>
  bool Is() const;
  template <class T>
  T As() const;
  // As ToText gives it: "" for nil, "True", "1.5"; tostring's text for the rest.
  std::string ToString() const;

  void Push(lua_State* L) const;
  // The same for all handles of one table or function.
  const void* Identity() const;

 private:
  struct Reference;
  std::shared_ptr<Reference> mReference;
};

// A function or a callable table. A script error is thrown as a ScriptError, with the stack restored.
class LuaFunction : public LuaValue {
 public:
  LuaFunction() = default;
  LuaFunction(lua_State* L, int index) : LuaValue(L, index) {}

  // Does nothing, and gives R{}, when the function is missing.
  template <class R = void, class... Args>
  R Call(const Args&... args) const;
  std::vector<LuaValue> CallWith(const std::vector<LuaValue>& args) const;
};

// Reads follow `__index`; writes are raw. A missing table has no fields.
class LuaTable : public LuaValue {
 public:
  LuaTable() = default;
  LuaTable(lua_State* L, int index) : LuaValue(L, index) {}
  static LuaTable New();

  template <class T, class Key>
  T Get(const Key& key) const;
  template <class Key, class T>
  void Set(const Key& key, const T& value) const;
  // Empty unless the field is a function.
  LuaFunction GetFunction(std::string_view name) const;

  // table:name(args...), with its results dropped. False, and no call, when the field is not a function.
  template <class... Args>
  bool CallMethod(std::string_view name, const Args&... args) const;
};

// As the last parameter of a published function: all the remaining arguments.
template <class T>
struct Rest : std::vector<T> {};

}  // namespace Engine
