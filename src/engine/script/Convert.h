/*
 * Turns C++ values into Lua values and back through one compile-time lookup: the free functions
 * strip const and references from a type, pick its specialisation of Convert, and leave the work
 * to that. Larger types are built from smaller ones, so a list or map calls the converters of its
 * elements, and a callback those of its arguments and result. A call from a script goes through
 * CallFromStack, which reads each argument from its stack place, calls the C++ function and has
 * Results push what it returned. Shared containers take another path: ViewOf supplies a table of
 * functions that work on the live container. The templates at the end use the same converters to
 * call and index Lua values from C++.
 */
#pragma once

#include <algorithm>
#include <tuple>

#include "engine/base/Event.h"
#include "engine/script/Stack.h"

// How each C++ type crosses to Lua and back. A specialisation of Convert has
//   Read(L, index)   the value, or a Mismatch thrown
//   Push(L, value)   pushes exactly one value
//   Match(L, index)  how well the value suits, kNoMatch exactly when Read would throw
//   Name()           the type in the notation of Lua annotations
namespace Engine::Script {

template <class T>
struct Convert;

// Lets const T&, T&& and T share one specialisation, so the converters are written for the bare
// type only.
template <class T>
using ConvertOf = Convert<std::remove_cvref_t<T>>;

// decltype(auto) keeps a reference that the converter returns: a class read this way is the
// script's own instance, while a number or string comes back by value.
template <class T>
decltype(auto) Read(lua_State* L, int index) {
  return ConvertOf<T>::Read(L, index);
}

template <class T>
void Push(lua_State* L, T&& value) {
  // A string literal arrives as an array of char, which has no converter, so whatever turns into
  // const char* is pushed here. nullptr would turn into one as well, and is kept out to reach its
  // own converter. A null char pointer becomes nil.
  if constexpr (std::is_convertible_v<T, const char*> && !std::is_null_pointer_v<std::remove_cvref_t<T>>) {
    lua_pushstring(L, value);
  } else {
    ConvertOf<T>::Push(L, std::forward<T>(value));
  }
}

template <class T>
void PushShared(lua_State* L, std::shared_ptr<T> record) {
  using Plain = std::remove_const_t<T>;
  // Taken before the record is moved away below. Constness is dropped here, since the class is
  // looked up by its plain type.
  Plain* const pointer = const_cast<Plain*>(record.get());
  if constexpr (std::is_polymorphic_v<T>) {
    // An object held through a base pointer goes out under its real class, so scripts see the
    // members of the derived one. The null check comes first because typeid of a dereferenced null
    // pointer throws.
    if (pointer && typeid(*pointer) != typeid(T)) {
      const ClassInfo& exact = ClassOf(typeid(*pointer));
      // The address must go with the class: dynamic_cast to void* gives the start of the whole
      // object, which under multiple inheritance can differ from the base pointer. If the real
      // class is not a registered descendant of T, the line after this block pushes it as T.
      if (exact.IsA(ClassOf<Plain>()))
        return PushRecord(L, {std::move(record), dynamic_cast<void*>(pointer)}, exact);
    }
  }
  PushRecord(L, {std::move(record), pointer}, ClassOf<Plain>());
}

// A class by reference or by value: never nil, never destroyed. A plain object goes to scripts as itself when
// it can share its ownership, and else as a copy.
template <class T>
struct Convert {
  // Every type without a specialisation of its own lands here, so a raw pointer to a non-engine
  // type, for one, stops at this message.
  static_assert(std::is_class_v<T>,
                "scripts cannot pass this type; for an object use Handle<T>, shared_ptr<T> or T&");

  // Gives null instead of throwing, so that Read, Match and the handle converter can share the
  // lookup and each decide what a miss means.
  static T* Find(lua_State* L, int index) {
    if constexpr (EngineObject<T>) {
      return static_cast<T*>(ToObject(L, index, ClassOf<T>()));
    } else {
      return static_cast<T*>(ToRecord(L, index, ClassOf<T>()));
    }
  }
  // The result refers to the instance the script holds, not to a copy, so a function taking T&
  // changes what the script sees.
  static T& Read(lua_State* L, int index) {
    T* const found = Find(L, index);
    if (!found) ThrowMismatch(L, index, Name);
    return *found;
  }
  template <class Value>
  static void Push(lua_State* L, Value&& value) {
    if constexpr (EngineObject<T>) {
      // An engine object is passed by its address and is not copied, whether or not the argument
      // was an rvalue.
      PushObject(L, &value);
    } else {
      if constexpr (requires { value.weak_from_this(); }) {
        // lock() gives null for an object that no shared_ptr owns, such as a local or a member,
        // and then the copy below is made. Otherwise the new pointer shares the owner's count
        // while pointing at the value itself.
        if (const auto owner = value.weak_from_this().lock())
          return PushShared(L, std::shared_ptr<const T>(owner, &value));
      }
      // An rvalue is moved into the new record and an lvalue copied. For a type that can do
      // neither, the code still compiles, and the push throws at run time.
      if constexpr (std::is_constructible_v<T, Value>) {
        PushShared(L, std::make_shared<T>(std::forward<Value>(value)));
      } else {
        throw InvalidOperationError(Name() + " can reach scripts only in a shared_ptr");
      }
    }
  }
  static int Match(lua_State* L, int index) {
    return Find(L, index) ? MatchClass(L, index, ClassOf<T>()) : kNoMatch;
  }
  static std::string Name() { return ClassOf<T>().FullName(); }
};

// nil and a destroyed object both give an empty handle.
template <class T>
struct Convert<Handle<T>> {
  static Handle<T> Read(lua_State* L, int index) {
    if constexpr (EngineObject<T>) {
      // The quick way for a live object of the right class. What falls through is nil, a destroyed
      // object, a mismatch, or a T that is not an engine object class and needs As.
      if (T* object = Convert<T>::Find(L, index)) return object;
    }
    if (!Match(L, index)) ThrowMismatch(L, index, Name);
    const Box* box = ToBox(L, index);
    // Match has let through only nil and boxes that hold an object, so a missing box here means
    // nil.
    return box ? box->object.As<T>() : nullptr;
  }
  static void Push(lua_State* L, const Handle<T>& handle) { PushObject(L, handle.GetObject()); }
  static int Match(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return kWeakMatch;
    const Box* box = ToBox(L, index);
    // A box with a record holds a plain C++ value, which a handle cannot refer to.
    if (!box || box->record) return kNoMatch;
    // The better of two tests counts: the closeness of the class, or a conversion through As,
    // which is enough for kGoodMatch even where the class comparison gives less.
    return std::max(MatchClass(L, index, ClassOf<T>()), box->object.As<T>() ? kGoodMatch : kNoMatch);
  }
  static std::string Name() { return ClassOf<T>().FullName() + '?'; }
};

// A pointer can be a result, such as `this`, but not a parameter.
template <EngineObject T>
struct Convert<T*> {
  static void Push(lua_State* L, const T* object) { PushObject(L, object); }
  static std::string Name() { return ClassOf<std::remove_const_t<T>>().FullName() + '?'; }
};

template <>
struct Convert<std::nullptr_t> {
  static void Push(lua_State* L, std::nullptr_t) { lua_pushnil(L); }
};

template <>
struct Convert<ClassInfo> {
  // Hands out the registered ClassInfo itself by reference, so its address can serve as the
  // identity of the class.
  static const ClassInfo& Read(lua_State* L, int index) {
    const ClassInfo* type = ToClass(L, index);
    if (!type) ThrowMismatch(L, index, Name);
    return *type;
  }
  static int Match(lua_State* L, int index) { return ToClass(L, index) ? kGoodMatch : kNoMatch; }
  static std::string Name() { return "Engine.ClassOrName"; }
};

template <>
struct Convert<bool> {
  static bool Read(lua_State* L, int index) {
    // Without this check Lua's own rule of truth would apply, and the number 0 or the string
    // "false" would read as true. nil passes as a weak match and reads as false.
    if (!Match(L, index)) ThrowMismatch(L, index, Name);
    return lua_toboolean(L, index);
  }
  static void Push(lua_State* L, bool value) { lua_pushboolean(L, value); }
  static int Match(lua_State* L, int index) {
    return lua_isboolean(L, index) ? kExactMatch : lua_isnoneornil(L, index) ? kWeakMatch : kNoMatch;
  }
  static std::string Name() { return "boolean"; }
};

template <std::floating_point T>
struct Convert<T> {
  static T Read(lua_State* L, int index) {
    if (!Match(L, index)) ThrowMismatch(L, index, Name);
    return static_cast<T>(lua_tonumber(L, index));
  }
  static void Push(lua_State* L, T value) { lua_pushnumber(L, value); }
  static int Match(lua_State* L, int index) {
    // Tests the type itself and not lua_isnumber, which would also accept a string such as "5".
    // nil is refused too.
    return lua_type(L, index) == LUA_TNUMBER ? kGoodMatch : kNoMatch;
  }
  static std::string Name() { return "number"; }
};

// A fraction is cut off; NaN and numbers out of range are refused. A 32-bit type keeps the low 32 bits of
// a number in either reading (see ScriptRange).
template <class T>
requires Integer<T> || std::is_enum_v<T>
struct Convert<T> {
  using Bits =
      typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
  static constexpr ScriptRange kRange = kScriptRangeOf<Bits>;

  static T Read(lua_State* L, int index) {
    // 64-bit types skip the short way: a double cannot hold all of their values, so they may
    // arrive in a form other than a number.
    if constexpr (sizeof(Bits) < 8) {
      // Nearly every argument is a number in range, read here in line; every other value takes the long way.
      // Between these bounds, the number cut to a whole one is in range. NaN is outside. Through 64 bits,
      // the other reading of 32 wraps instead of overflowing.
      constexpr double kBelow = static_cast<double>(kRange.Accepted().min) - 1,
                       kAbove = static_cast<double>(kRange.Accepted().max) + 1;
      // For an accepted range of 0 to 255 the bounds are -1 and 256, both excluded: 255.9 passes
      // and becomes 255, -0.5 becomes 0, and 256 goes on to ToInteger. The cast to int64_t comes
      // first because casting a double straight to a type too small for it is undefined.
      if (lua_type(L, index) == LUA_TNUMBER) [[likely]] {
        const double number = lua_tonumber(L, index);
        if (number > kBelow && number < kAbove) [[likely]]
          return static_cast<T>(static_cast<Bits>(static_cast<int64_t>(number)));
      }
    }
    int64_t value;
    if (!ToInteger(L, index, kRange, value)) [[unlikely]]
      ThrowIntegerMismatch(L, index, kRange, Name);
    return static_cast<T>(static_cast<Bits>(value));
  }
  static void Push(lua_State* L, T value) {
    // A double holds each integer of up to 32 bits exactly, but whole numbers only up to 2^53
    // without gaps, so 64-bit values go through helpers of their own.
    if constexpr (sizeof(T) < 8) {
      lua_pushnumber(L, static_cast<double>(value));
    } else if constexpr (std::is_unsigned_v<T>) {
      PushUnsigned(L, value);
    } else {
      PushInteger(L, static_cast<int64_t>(value));
    }
  }
  static int Match(lua_State* L, int index) { return MatchInteger(L, index, kRange); }
  static std::string Name() {
    if constexpr (std::is_enum_v<T>) {
      // An enum registered without a path falls through to the plain integer notation.
      if (const std::string& path = EnumOf(typeid(T)).path; !path.empty()) return path;
    }
    return sizeof(T) < 8 ? "integer" : "integer|string";
  }
};

// Numbers pass for strings, nil does not: a text that may be absent is a std::optional<std::string>.
template <class T>
requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct Convert<T> {
  // lua_tolstring turns a number into a string in its stack slot, so the slot has changed type
  // afterwards; ForEach of the map converter guards against that. A string_view points into Lua's
  // memory and holds only while Lua keeps that string. The length is passed on, so zero bytes
  // inside the text survive.
  static T Read(lua_State* L, int index) {
    size_t length;
    const char* text = lua_tolstring(L, index, &length);
    if (!text) ThrowMismatch(L, index, Name);
    return T(text, length);
  }
  static void Push(lua_State* L, std::string_view text) {
    // An empty string_view may have a null data pointer, so a literal stands in for it.
    lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
  }
  // A number scores only kWeakMatch, which lets an overload that takes a number win over one that
  // takes a string.
  static int Match(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TSTRING ? kExactMatch : lua_isstring(L, index) ? kWeakMatch : kNoMatch;
  }
  static std::string Name() { return "string"; }
};

// Reading through this gives a string_view, not a pointer. Script::Push handles char pointers
// before it would look here.
template <>
struct Convert<const char*> : Convert<std::string_view> {};

template <Shaped T>
struct Convert<T> {
  static T Read(lua_State* L, int index) {
    // ToShape fills the value through its address, guided by kShapeOf<T>, and the value is dropped
    // if that fails.
    T value;
    if (!ToShape(L, index, kShapeOf<T>, &value)) ThrowMismatch(L, index, Name);
    return value;
  }
  static void Push(lua_State* L, const T& value) { PushShape(L, kShapeOf<T>, &value); }
  static int Match(lua_State* L, int index) { return MatchShape(L, index, kShapeOf<T>); }
  static std::string Name() { return std::string("Engine.") + kShapeOf<T>.name; }
};

template <class T>
struct Convert<std::optional<T>> {
  static std::optional<T> Read(lua_State* L, int index) {
    // A missing trailing argument counts as nil. A value that is present but of the wrong type is
    // not taken as absent: the inner Read throws.
    if (lua_isnoneornil(L, index)) return std::nullopt;
    return Convert<T>::Read(L, index);
  }
  static void Push(lua_State* L, const std::optional<T>& value) {
    value ? Convert<T>::Push(L, *value) : lua_pushnil(L);
  }
  static int Match(lua_State* L, int index) {
    return lua_isnoneornil(L, index) ? kWeakMatch : Convert<T>::Match(L, index);
  }
  static std::string Name() { return Convert<T>::Name() + '?'; }
};

template <>
struct Convert<ByteSpan> {
  static ByteSpan Read(lua_State* L, int index) {
    ByteSpan bytes;
    if (!ToByteSpan(L, index, bytes)) ThrowMismatch(L, index, Name);
    return bytes;
  }
  static void Push(lua_State* L, ByteSpan bytes) {
    // Copies into a new Bytes with its own shared owner, so what the script keeps does not depend
    // on the memory behind the span.
    PushShared(L, std::make_shared<Bytes>(bytes.begin(), bytes.end()));
  }
  static int Match(lua_State* L, int index) {
    ByteSpan bytes;
    return ToByteSpan(L, index, bytes) ? kGoodMatch : kNoMatch;
  }
  static std::string Name() { return "Engine.Bytes|string"; }
};

template <>
struct Convert<Bytes> : Convert<ByteSpan> {
  // Makes a copy, so changes to it do not reach the script; a parameter of type Bytes& takes the
  // way through Filled instead.
  static Bytes Read(lua_State* L, int index) {
    const ByteSpan bytes = Convert<ByteSpan>::Read(L, index);
    return {bytes.begin(), bytes.end()};
  }
  static void Push(lua_State* L, Bytes bytes) { PushShared(L, std::make_shared<Bytes>(std::move(bytes))); }
};

template <class T>
requires std::is_base_of_v<LuaValue, T>
struct Convert<T> {
  static T Read(lua_State* L, int index) {
    if (!Match(L, index)) ThrowMismatch(L, index, Name);
    return T(L, index);
  }
  static void Push(lua_State* L, const T& value) { value.Push(L); }
  static int Match(lua_State* L, int index) {
    // LuaValue accepts anything, but only weakly, so an overload with a more definite type is
    // preferred. nil passes for tables and functions as well and gives an empty one.
    if (std::is_same_v<T, LuaValue> || lua_isnoneornil(L, index)) return kWeakMatch;
    return (std::is_same_v<T, LuaTable> ? lua_istable(L, index) : IsCallable(L, index)) ? kGoodMatch
                                                                                        : kNoMatch;
  }
  static std::string Name() {
    return std::is_same_v<T, LuaValue> ? "any" : std::is_same_v<T, LuaTable> ? "table?" : "function?";
  }
};

template <class T>
struct Convert<Rest<T>> : Convert<T> {
  // Takes everything from the first place to the top of the stack, so it has to be the last
  // parameter. With no arguments left the loop does not run and the list is empty. Match and Name
  // are inherited and speak of a single element.
  static Rest<T> Read(lua_State* L, int first) {
    Rest<T> values;
    for (int index = first, last = lua_gettop(L); index <= last; ++index)
      values.push_back(Convert<T>::Read(L, index));
    return values;
  }
};

// Drops what was pushed during its life.
class StackMark {
 public:
  explicit StackMark(lua_State* L) : mState(L), mTop(lua_gettop(L)) {}
  // Runs during unwinding too, so a Mismatch thrown halfway through a table leaves the stack as it
  // was.
  ~StackMark() { lua_settop(mState, mTop); }
  // The place of the nth value pushed since.
  int operator[](int n) const { return mTop + n; }

 private:
  lua_State* mState;
  int mTop;
};

// Lists are tables counted from 1, or live views of the same type.
template <class T>
requires ListLike<T>
struct Convert<T> {
  using Element = Convert<typename T::value_type>;

  static T Read(lua_State* L, int index) {
    // A view of exactly this type is copied out whole, without going through Lua values one by
    // one.
    if (const auto viewed = ToViewed(L, index, typeid(T))) return *static_cast<T*>(viewed.get());
    if (!lua_istable(L, index)) ThrowMismatch(L, index, Name);
    T list;
    // A table with holes can claim any length, so nothing is reserved.
    for (size_t place = 1, count = Length(L, index); place <= count; ++place) {
      // Pops the element at the end of each round; without it a long list would overflow the Lua
      // stack. A hole reads as nil and is refused unless the element type accepts nil.
      const StackMark mark(L);
      lua_rawgeti(L, index, static_cast<int>(place));
      list.push_back(Element::Read(L, mark[1]));
    }
    return list;
  }
  // The table needs an absolute index, because Element::Push moves the top of the stack. Elements
  // beyond the size of the list are left alone, so a table in use must be cleared first.
  static void Fill(lua_State* L, int table, const T& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      Element::Push(L, list[i]);
      lua_rawseti(L, table, static_cast<int>(i + 1));
    }
  }
  static void Push(lua_State* L, const T& list) {
    lua_createtable(L, static_cast<int>(list.size()), 0);
    Fill(L, lua_gettop(L), list);
  }
  static int Match(lua_State* L, int index) {
    if (!lua_istable(L, index)) return ToViewed(L, index, typeid(T)) ? kExactMatch : kNoMatch;
    const size_t count = Length(L, index);
    // A list is as good as its worst element: for strings, {"a", 1} scores exact and then weak, so
    // the table is weak. An empty table says nothing about its elements and starts weak. kNoMatch
    // is zero, which ends the loop at the first misfit.
    int worst = count ? kExactMatch : kWeakMatch;
    for (size_t place = 1; place <= count && worst; ++place) {
      const StackMark mark(L);
      lua_rawgeti(L, index, static_cast<int>(place));
      worst = std::min(worst, Element::Match(L, mark[1]));
    }
    return worst;
  }
  static std::string Name() {
    const std::string element = Element::Name();
    // Parentheses keep the brackets from binding to the last alternative only: "number" gives
    // "number[]", but "integer|string" gives "(integer|string)[]".
    return element.find_first_of("?|(") == std::string::npos ? element + "[]" : '(' + element + ")[]";
  }

 private:
  // The limit of 16777216 also keeps the casts of places to int in range. Match calls this as
  // well, so an oversized table throws there rather than scoring kNoMatch.
  static size_t Length(lua_State* L, int table) {
    const size_t length = lua_objlen(L, table);
    if (length > 1 << 24)
      throw RangeError(Concat("a list of ", length, " elements is too long: at most ", 1 << 24));
    return length;
  }
};

// Match and Name come from the vector converter and know nothing of N; the number of elements is
// checked in Read.
template <class T, size_t N>
struct Convert<std::array<T, N>> : Convert<std::vector<T>> {
  using List = Convert<std::vector<T>>;

  static std::array<T, N> Read(lua_State* L, int index) {
    const std::vector<T> list = List::Read(L, index);
    if (list.size() != N) throw RangeError(Concat("expected ", N, " elements, got ", list.size()));
    std::array<T, N> array;
    std::copy(list.begin(), list.end(), array.begin());
    return array;
  }
  static void Push(lua_State* L, const std::array<T, N>& array) {
    List::Push(L, {array.begin(), array.end()});
  }
};

// A Lua table has no order, so a map read from one is filled in the order of its keys.
template <MapLike T>
struct Convert<T> {
  using Key = Convert<typename T::key_type>;
  using Value = Convert<typename T::mapped_type>;

  static T Read(lua_State* L, int index) {
    if (const auto viewed = ToViewed(L, index, typeid(T))) return *static_cast<T*>(viewed.get());
    if (!lua_istable(L, index)) ThrowMismatch(L, index, Name);
    // Entries are gathered first so they can be sorted before insertion. Different Lua keys can
    // become the same C++ key, as 1 and 1.5 do for an integer; insert_or_assign then keeps one of
    // them, and sorting does not settle which.
    std::vector<std::pair<typename T::key_type, typename T::mapped_type>> entries;
    ForEach(L, index,
            [&](int key, int value) { entries.emplace_back(Key::Read(L, key), Value::Read(L, value)); });
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    T map;
    for (auto& [key, value] : entries) map.insert_or_assign(key, std::move(value));
    return map;
  }
  // lua_rawset pops both key and value, so the stack is level after each entry. A value that
  // converts to nil leaves no entry in the table.
  static void Fill(lua_State* L, int table, const T& map) {
    for (const auto& [key, value] : map) {
      Key::Push(L, key);
      Value::Push(L, value);
      lua_rawset(L, table);
    }
  }
  static void Push(lua_State* L, const T& map) {
    lua_createtable(L, 0, static_cast<int>(map.size()));
    Fill(L, lua_gettop(L), map);
  }
  static int Match(lua_State* L, int index) {
    if (!lua_istable(L, index)) return ToViewed(L, index, typeid(T)) ? kExactMatch : kNoMatch;
    // An empty table keeps this score, so it suits a map better than a list, where it is only a
    // weak match.
    int worst = kGoodMatch;
    ForEach(L, index, [&](int key, int value) {
      worst = std::min({worst, Key::Match(L, key), Value::Match(L, value)});
    });
    return worst;
  }
  static std::string Name() { return "table<" + Key::Name() + ", " + Value::Name() + '>'; }

 private:
  // Hands out a copy of each key, because reading a number as a string changes it in place.
  static void ForEach(lua_State* L, int table, auto visit) {
    // A negative index would point elsewhere once the key and value are pushed.
    table = AbsoluteIndex(L, table);
    const StackMark mark(L);
    // lua_next needs the original key on top to find the next entry. With the top at 3, the key
    // sits at 4, the value at 5 and the copy of the key at 6; cutting back to 4 leaves just the
    // key for the next round.
    for (lua_pushnil(L); lua_next(L, table); lua_settop(L, mark[1])) {
      lua_pushvalue(L, mark[1]);
      visit(mark[3], mark[2]);
    }
  }
};

template <class... Types>
std::string JoinNames() {
  std::string names;
  ((names += (names.empty() ? "" : ", ") + ConvertOf<Types>::Name()), ...);
  return names;
}

// What a function returns: nothing, one value, or a tuple or a pair as several.
template <class R>
struct Results {
  // The count returned is what Lua expects of a C function: how many values on top of the stack
  // are results.
  template <class Value>
  static int Push(lua_State* L, Value&& value) {
    Script::Push(L, std::forward<Value>(value));
    return 1;
  }
  static std::string Name() { return Convert<R>::Name(); }
};

// Has no Push, as CallFromStack returns 0 for void by itself. The empty name makes a callback's
// annotation leave out its result part.
template <>
struct Results<void> {
  static std::string Name() { return {}; }
};

template <class... Types>
struct Results<std::tuple<Types...>> {
  static int Push(lua_State* L, const std::tuple<Types...>& values) {
    // The comma fold pushes from left to right, so scripts receive the values in the order of the
    // tuple.
    std::apply([L](const auto&... value) { (Script::Push(L, value), ...); }, values);
    return sizeof...(Types);
  }
  static std::string Name() { return JoinNames<Types...>(); }
};

// The pair turns into a temporary tuple when it is handed to the inherited Push.
template <class A, class B>
struct Results<std::pair<A, B>> : Results<std::tuple<A, B>> {};

template <class T>
concept Container = ListLike<T> || MapLike<T>;

// A container that a function takes by non-const reference: the script's own is filled in place.
template <Container T>
class Filled {
 public:
  // Looks first for a container the script already shares, which the function then changes
  // directly. Otherwise the value is read into mCopy, and for a table the destructor writes it
  // back. The raw pointer relies on the script's value staying at mIndex until the call is over.
  Filled(lua_State* L, int index) : mState(L), mIndex(index) {
    if constexpr (std::is_same_v<T, Bytes>) {
      mTarget = static_cast<T*>(ToRecord(L, index, ClassOf<Bytes>()));
    } else {
      mTarget = static_cast<T*>(ToViewed(L, index, typeid(T)).get());
    }
    if (!mTarget) mTarget = &(mCopy = Convert<T>::Read(L, index));
  }
  // May throw, because converting the elements back can fail. It runs at the end of the full
  // expression holding the call, after any results were pushed, so mIndex must count from the
  // bottom of the stack.
  ~Filled() noexcept(false) {
    if constexpr (!std::is_same_v<T, Bytes>) {
      // Compares counts instead of asking for zero, so that a call made while an older exception
      // unwinds still writes back. If the call itself threw, the script's table keeps its old
      // contents.
      if (mTarget != &mCopy || std::uncaught_exceptions() > mExceptions) return;
      // If the function shrank a list from three elements to two, the third would otherwise stay
      // in the table.
      ClearTable(mState, mIndex);
      Convert<T>::Fill(mState, mIndex, mCopy);
    }
  }
  operator T&() const { return *mTarget; }

 private:
  lua_State* mState;
  int mIndex;
  int mExceptions = std::uncaught_exceptions();
  T mCopy;
  T* mTarget;
};

template <class P>
decltype(auto) ReadArgument(lua_State* L, int index) {
  using T = std::remove_cvref_t<P>;
  // Only a non-const lvalue reference to a container takes this way; a const reference or a value
  // gets an ordinary read.
  if constexpr (std::is_same_v<P, T&> && Container<T>) {
    // Returned as a prvalue, so it is built in place in the caller. A copy or move would leave
    // mTarget pointing at the mCopy of the old object.
    return Filled<T>(L, index);
  } else {
    return Convert<T>::Read(L, index);
  }
}

// Calls `function` with the arguments on the stack, and pushes its results.
template <class R, class... Params, class F, size_t... I>
int CallFromStack(lua_State* L, const F& function, std::index_sequence<I...>) {
  if constexpr (std::is_void_v<R>) {
    // Parameter 0 is at stack index 1. C++ does not fix the order in which arguments are
    // evaluated, so each is read from its own place and not popped.
    function(ReadArgument<Params>(L, I + 1)...);
    return 0;
  } else {
    return Results<std::remove_cvref_t<R>>::Push(L, function(ReadArgument<Params>(L, I + 1)...));
  }
}

// A base outside the templates, so that Push can recognise a script function behind a callback
// with a dynamic_cast.
struct ScriptBacked {
  LuaFunction function;
};

// A script function comes back to scripts as itself, and a C++ callable as a function.
template <class R, class... Args>
struct Convert<Callback<R(Args...)>> {
  using Type = Callback<R(Args...)>;

  static Type Read(lua_State* L, int index) {
    if (!Match(L, index)) ThrowMismatch(L, index, Name);
    return Of(LuaFunction(L, index));
  }
  // An empty function gives an empty callback, not a target that holds nothing, so testing the
  // callback is enough to see whether a handler was given.
  static Type Of(LuaFunction function) {
    return function ? Type(std::make_shared<ScriptTarget>(std::move(function))) : Type();
  }
  static void Push(lua_State* L, const Type& callback) {
    if (!callback) return lua_pushnil(L);
    if (const auto* backed = dynamic_cast<ScriptBacked*>(callback.GetTarget().get()))
      return backed->function.Push(L);
    // The target travels as the closure's first upvalue, where CallTarget looks for it.
    PushClosure(L, ForScript<CallTarget>, callback.GetTarget());
  }
  static int Match(lua_State* L, int index) { return Convert<LuaFunction>::Match(L, index); }
  static std::string Name() {
    std::string parameters;
    [[maybe_unused]] char name = 'a';
    ((parameters +=
      (parameters.empty() ? "" : ", ") + std::string(1, name++) + ": " + ConvertOf<Args>::Name()),
     ...);
    const std::string result = Results<R>::Name();
    return "(fun(" + parameters + ')' + (result.empty() ? "" : ": " + result) + ")?";
  }

 private:
  struct ScriptTarget final : Type::Target, ScriptBacked {
    explicit ScriptTarget(LuaFunction held) : ScriptBacked{std::move(held)} {
      // Each read makes a new target, so equality has to rest on the identity of the Lua function.
      // Reads the member, since the parameter has been moved from. Removing a handler from an
      // event view depends on this.
      this->identity.subject = function.Identity();
    }
    bool IsAlive() const override { return static_cast<bool>(function); }
    R Call(Args... args) override { return function.template Call<R>(args...); }
  };

  static int CallTarget(lua_State* L) {
    const Box& box = Require(ToBox(L, lua_upvalueindex(1)), "the callback");
    // The cast relies on Push having stored a target of this same signature. The local callback
    // shares ownership, so the target outlives the call even if the closure is collected
    // meanwhile.
    const Type callback(std::static_pointer_cast<typename Type::Target>(box.record));
    // Evens out the arguments: with two parameters, a call with one gets nil for the second, and a
    // call with three loses the third.
    lua_settop(L, sizeof...(Args));
    return CallFromStack<R, Args...>(L, callback, std::index_sequence_for<Args...>());
  }
};

// Assigning to an event leaves it with that one handler, or with none.
template <class... Args>
struct Convert<Event<Args...>> : Convert<Callback<void(Args...)>> {
  static Event<Args...> Read(lua_State* L, int index) {
    Event<Args...> event;
    event.Add(Convert<Callback<void(Args...)>>::Read(L, index));
    return event;
  }
};

// Bytes is left out because it crosses as a record of its own class, not as a view.
template <class T>
concept Viewable = (Container<T> && !std::is_same_v<T, Bytes>) || kIsInstanceOf<T, Event>;

template <class T>
struct ViewOf {
  // The view functions take void* so that one ViewType can describe containers of different types.
  // The cast holds only if the view was made with the ViewType of this same T.
  static T& Self(void* container) { return *static_cast<T*>(container); }

  static size_t Size(void* container) {
    if constexpr (Container<T>) {
      return Self(container).size();
    } else {
      return Self(container).Count();
    }
  }
  static void Clear(void* container) { Self(container) = T(); }
  // A list closes the gap, so later elements move down one place. A map without the key stays as
  // it is, and an event looks for an equal handler.
  static void Remove(lua_State* L, void* container, int key) {
    T& self = Self(container);
    if constexpr (ListLike<T>) {
      self.erase(self.begin() + ListIndex(L, key, self.size()));
    } else if constexpr (MapLike<T>) {
      self.erase(Read<typename T::key_type>(L, key));
    } else {
      self.Remove(Read<typename T::Handler>(L, key));
    }
  }
  static void Set(lua_State* L, void* container, [[maybe_unused]] int key, int value) {
    T& self = Self(container);
    if constexpr (ListLike<T>) {
      // Read before the container is touched, so a mismatch throws and leaves it unchanged.
      typename T::value_type element = Read<typename T::value_type>(L, value);
      // One place past the end is allowed and means append: in a list of 3, index 3 equals the
      // size and is pushed back, while 0 to 2 replace an element.
      const size_t index = ListIndex(L, key, self.size() + 1);
      index == self.size() ? self.push_back(std::move(element)) : void(self[index] = std::move(element));
    } else if constexpr (MapLike<T>) {
      self.insert_or_assign(Read<typename T::key_type>(L, key), Read<typename T::mapped_type>(L, value));
    } else {
      self.Add(Read<typename T::Handler>(L, value));
    }
  }
  static void Get(lua_State* L, void* container, int key) {
    const T& self = Self(container);
    if constexpr (ListLike<T>) {
      Convert<typename T::value_type>::Push(L, self[ListIndex(L, key, self.size())]);
    } else {
      // Uses find, so asking for an absent key gives nil and does not add an entry, as operator[]
      // would.
      const auto found = self.find(Read<typename T::key_type>(L, key));
      found == self.end() ? lua_pushnil(L) : Push(L, found->second);
    }
  }
  // The keys go out as a separate list, so a script can change the map while it walks through
  // them.
  static void PushKeys(lua_State* L, void* container) {
    std::vector<typename T::key_type> keys;
    for (const auto& entry : Self(container)) keys.push_back(entry.first);
    Push(L, keys);
  }

  // Built once per container type on first use and handed out by reference. The functions are
  // listed by position and must follow the order of ViewType's fields. Events get no Get, and as
  // member functions of a template are compiled only when used, Get need not compile for them.
  static const ViewType& Type() {
    static const ViewType type = [] {
      if constexpr (ListLike<T>) {
        return ViewType{ViewType::Kind::List, typeid(T), Size, Clear, Remove, Set, Get};
      } else if constexpr (MapLike<T>) {
        return ViewType{ViewType::Kind::Map, typeid(T), Size, Clear, Remove, Set, Get, PushKeys};
      } else {
        return ViewType{ViewType::Kind::Event, typeid(T), Size, Clear, Remove, Set};
      }
    }();
    return type;
  }
};

// nil gives a null pointer. A shared container goes to scripts as a live view.
template <class T>
struct Convert<std::shared_ptr<T>> {
  using Plain = std::remove_const_t<T>;

  static std::shared_ptr<T> Read(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return nullptr;
    if constexpr (Viewable<Plain>) {
      if (const auto viewed = ToViewed(L, index, typeid(Plain)); viewed.use_count())
        return std::static_pointer_cast<T>(viewed);
    } else if (void* record = ToRecord(L, index, ClassOf<Plain>())) {
      // Shares ownership with the box but points at the address ToRecord found for this class,
      // which for a base class may not be the start of the object.
      return {ToBox(L, index)->record, static_cast<T*>(record)};
    }
    // A plain table gives a new container with no tie to it: later changes on one side do not show
    // on the other.
    if constexpr (Container<Plain>) return std::make_shared<Plain>(Convert<Plain>::Read(L, index));
    ThrowMismatch(L, index, Name);
  }
  static void Push(lua_State* L, const std::shared_ptr<T>& value) {
    if constexpr (Viewable<T>) {
      PushView(L, ViewOf<T>::Type(), value);
    } else {
      PushShared(L, value);
    }
  }
  static int Match(lua_State* L, int index) { return Convert<std::optional<Plain>>::Match(L, index); }
  static std::string Name() { return Convert<Plain>::Name() + '?'; }
};

// A table with two vectors in it.
template <class T, Vector3 T::*First, Vector3 T::*Second, const char* const (&Names)[3]>
struct ConvertVectorPair {
  // Read and Match both rest on this, so they accept the same tables. On failure the value may be
  // half filled, which is harmless as both callers discard it.
  static bool TryRead(lua_State* L, int index, T& value) {
    if (!lua_istable(L, index)) return false;
    // The strings pushed below would shift a negative index.
    index = AbsoluteIndex(L, index);
    const StackMark mark(L);
    for (const char* name : {Names[1], Names[2]}) {
      lua_pushstring(L, name);
      // Replaces the name with the field's value, so each round leaves one value: with the top at
      // 5, the first vector is at 6 and the second at 7.
      GetTable(L, index);
    }
    return ToShape(L, mark[1], kShapeOf<Vector3>, &(value.*First)) &&
           ToShape(L, mark[2], kShapeOf<Vector3>, &(value.*Second));
  }
  static T Read(lua_State* L, int index) {
    T value;
    if (!TryRead(L, index, value)) ThrowMismatch(L, index, Name);
    return value;
  }
  static void Push(lua_State* L, const T& value) {
    lua_createtable(L, 0, 2);
    Script::Push(L, value.*First);
    lua_setfield(L, -2, Names[1]);
    Script::Push(L, value.*Second);
    lua_setfield(L, -2, Names[2]);
  }
  static int Match(lua_State* L, int index) {
    T value;
    return TryRead(L, index, value) ? kExactMatch : kNoMatch;
  }
  static std::string Name() { return Names[0]; }
};

// The first entry is the type's name in annotations, the other two are the field names. The arrays
// are template arguments by reference, so they need static storage, and inline gives them one
// address across the program.
inline constexpr const char* kBoundsNames[] = {"Engine.Bounds", "center", "extents"};
inline constexpr const char* kRayNames[] = {"Engine.Ray", "origin", "direction"};
template <>
struct Convert<Bounds> : ConvertVectorPair<Bounds, &Bounds::center, &Bounds::extents, kBoundsNames> {};
template <>
struct Convert<Ray> : ConvertVectorPair<Ray, &Ray::origin, &Ray::direction, kRayNames> {};

}  // namespace Engine::Script

namespace Engine {

// A callback that equals every other one made from the same script function.
template <class Signature>
Callback<Signature> ToCallback(LuaFunction function) {
  return Script::Convert<Callback<Signature>>::Of(std::move(function));
}

template <class T>
LuaValue LuaValue::From(const T& value) {
  const Script::Frame frame;
  Script::Push(frame.L, value);
  // The value on top is captured before the frame ends.
  return {frame.L, -1};
}

// Asks for more than a weak match: a number is not a std::string here, although As<std::string>
// would read it. An empty value gives false for every T.
template <class T>
bool LuaValue::Is() const {
  if (!*this) return false;
  const Script::Frame frame;
  Push(frame.L);
  return Script::Convert<T>::Match(frame.L, lua_gettop(frame.L)) > Script::kWeakMatch;
}

template <class T>
T LuaValue::As() const {
  const Script::Frame frame;
  Push(frame.L);
  return Script::Read<T>(frame.L, lua_gettop(frame.L));
}

// An empty function is not an error: the call is skipped and a default R returned. Otherwise the
// function is pushed before its arguments, as Lua requires, and at most one result is asked for;
// if the script returns none, nil is read as R, which throws when R does not accept nil.
template <class R, class... Args>
R LuaFunction::Call(const Args&... args) const {
  if (!*this) return R();
  const Script::Frame frame;
  Push(frame.L);
  (Script::Push(frame.L, args), ...);
  frame.Call(sizeof...(Args), std::is_void_v<R> ? 0 : 1);
  if constexpr (!std::is_void_v<R>) return Script::Read<R>(frame.L, lua_gettop(frame.L));
}

// An empty table gives T(), but an absent key gives nil, which is then read as T. Where a key may
// be missing, T should accept nil, as std::optional does.
template <class T, class Key>
T LuaTable::Get(const Key& key) const {
  if (!*this) return T();
  const Script::Frame frame;
  Push(frame.L);
  Script::Push(frame.L, key);
  Script::GetTable(frame.L, -2);
  return Script::Read<T>(frame.L, lua_gettop(frame.L));
}

template <class Key, class T>
void LuaTable::Set(const Key& key, const T& value) const {
  // Unlike Get and CallMethod, which let an empty table pass, a write throws, since the value
  // would be lost unnoticed.
  if (!*this) ThrowNull("the script table");
  const Script::Frame frame;
  Push(frame.L);
  Script::Push(frame.L, key);
  Script::Push(frame.L, value);
  // The table lies below the key and value, hence -3. A raw write does not call a __newindex
  // metamethod.
  lua_rawset(frame.L, -3);
}

// The result tells whether there was a method to call, not what it returned: its results are
// dropped. The one argument beyond those given is the table itself, as with a colon call in Lua.
template <class... Args>
bool LuaTable::CallMethod(std::string_view name, const Args&... args) const {
  if (!*this) return false;
  const Script::Frame frame;
  if (!Script::PushMethod(frame.L, *this, name)) return false;
  (Script::Push(frame.L, args), ...);
  frame.Call(1 + sizeof...(Args), 0);
  return true;
}

}  // namespace Engine
