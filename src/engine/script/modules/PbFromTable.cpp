/*
 * Turns a Lua table into a protobuf message through reflection. FillMessage enters FillFields,
 * which looks up each field the message type declares and hands the value found to a FieldFiller.
 * The filler converts what is on top of the stack and calls FillFields again for a nested message,
 * so tables and messages are descended together. A value that does not suit its field throws a
 * TypeError, and fields stored before it stay in the message.
 */
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <google/protobuf/message.h>
#include <unicode/ustring.h>

#include "engine/script/modules/PbTables.h"

namespace Engine::Modules {
namespace {

using Field = proto::FieldDescriptor;
using proto::Reflection;

void FillFields(lua_State* L, int table, proto::Message& message, int depth);

// Without a target buffer ICU just measures and validates. Well-formed text then ends in a buffer
// overflow status, so only the invalid character status counts as failure.
bool IsUtf8(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8(nullptr, 0, nullptr, text.data(), static_cast<int32_t>(text.size()), &status);
  return status != U_INVALID_CHAR_FOUND;
}

// Stores the value on top of the stack in one field of a message.
class FieldFiller {
 public:
  FieldFiller(lua_State* state, proto::Message& message, const Field& field, int depth)
      : L(state), mMessage(message), mReflection(*message.GetReflection()), mField(field), mDepth(depth) {}

  void Fill() {
    if (!mField.is_repeated()) return FillOne();
    Expect(LUA_TTABLE);
    mField.is_map() ? FillMap() : FillList();
  }

 private:
  void FillList() {
    for (int i = 1, count = static_cast<int>(lua_objlen(L, -1)); i <= count; ++i) {
      lua_rawgeti(L, -1, i);
      FillOne();
      lua_pop(L, 1);
    }
  }

  void FillMap() {
    const proto::Descriptor& entryType = *mField.message_type();
    // lua_next leaves the value on top of its key, so the value is stored first. The two pops drop
    // the key's copy and the value, and leave the key itself for the next step.
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 2)) {
      proto::Message& entry = *mReflection.AddMessage(&mMessage, &mField);
      FieldFiller(L, entry, *entryType.map_value(), mDepth + 1).FillOne();
      // A copy, because reading a number as text changes it, which would end the walk.
      lua_pushvalue(L, -2);
      FieldFiller(L, entry, *entryType.map_key(), mDepth + 1).FillOne();
    }
  }

  void FillOne() {
    switch (mField.cpp_type()) {
      case Field::CPPTYPE_INT32:
        return Store(&Reflection::SetInt32, &Reflection::AddInt32, Integer<int32_t>());
      case Field::CPPTYPE_INT64:
        return Store(&Reflection::SetInt64, &Reflection::AddInt64, Integer<int64_t>());
      case Field::CPPTYPE_UINT32:
        return Store(&Reflection::SetUInt32, &Reflection::AddUInt32, Integer<uint32_t>());
      case Field::CPPTYPE_UINT64:
        return Store(&Reflection::SetUInt64, &Reflection::AddUInt64, Integer<uint64_t>());
      case Field::CPPTYPE_DOUBLE: return Store(&Reflection::SetDouble, &Reflection::AddDouble, Number());
      case Field::CPPTYPE_FLOAT:
        return Store(&Reflection::SetFloat, &Reflection::AddFloat, static_cast<float>(Number()));
      case Field::CPPTYPE_BOOL: return Store(&Reflection::SetBool, &Reflection::AddBool, Boolean());
      case Field::CPPTYPE_ENUM:
        return Store(&Reflection::SetEnumValue, &Reflection::AddEnumValue, Enumerator());
      case Field::CPPTYPE_STRING: return Store(&Reflection::SetString, &Reflection::AddString, Text());
      case Field::CPPTYPE_MESSAGE: return FillChild();
    }
  }

  // The value is converted before this runs, so a refused one adds nothing to the field.
  void Store(auto set, auto add, auto value) {
    (mReflection.*(mField.is_repeated() ? add : set))(&mMessage, &mField, std::move(value));
  }

  void FillChild() {
    Expect(LUA_TTABLE);
    // Either call creates the child, so an empty table still gives a message that is present.
    proto::Message* child = mField.is_repeated() ? mReflection.AddMessage(&mMessage, &mField)
                                                 : mReflection.MutableMessage(&mMessage, &mField);
    FillFields(L, lua_gettop(L), *child, mDepth + 1);
  }

  // A 32-bit field keeps the bits of either reading, since `bit` gives signed words and a mask is written
  // 0xFFFFFFFF, as the binder's 32-bit parameters do.
  template <class T>
  T Integer() {
    // Digits are parsed directly as T, since a double would round large 64-bit values. Text gets
    // no second reading: "4294967295" is refused for an int32.
    if (lua_type(L, -1) == LUA_TSTRING) return ParseInteger<T>(ToText(L, -1));
    const double number = Number();
    using Limits = std::numeric_limits<T>;
    if constexpr (sizeof(T) == 4) {
      constexpr IntegerRange kBothReadings = kRangeOf<T>;
      if (number != std::trunc(number) || !(number >= static_cast<double>(kBothReadings.min)) ||
          number > static_cast<double>(kBothReadings.max)) {
        Refuse(fmt::format("{} is no {}", number, mField.type_name()));
      }
      // The step through int64_t keeps the low 32 bits, so 4294967295 becomes -1 in an int32_t. A
      // direct cast from double would be undefined for it.
      return static_cast<T>(static_cast<int64_t>(number));
    } else {
      // The upper bound is 2^63 or 2^64, itself excluded. Limits::max() as a double rounds up to
      // that same power, so comparing with `>` would let it through to an undefined cast. NaN
      // differs from its own trunc and is refused too.
      if (number != std::trunc(number) || number < static_cast<double>(Limits::min()) ||
          number >= std::ldexp(1.0, Limits::digits)) {
        Refuse(fmt::format("{} is no {}", number, mField.type_name()));
      }
      return static_cast<T>(number);
    }
  }

  template <class T>
  T ParseInteger(std::string_view text) {
    T value = 0;
    // Skips the "#" that PushWide writes before wide integers. The check for the end of the text
    // refuses "12x" and "1.5".
    const auto [end, problem] = std::from_chars(text.begin() + text.starts_with('#'), text.end(), value);
    if (problem != std::errc() || end != text.end())
      Refuse(fmt::format("'{}' is no {}", text, mField.type_name()));
    return value;
  }

  // lua_isnumber accepts numeric strings as well, so "1.5" can fill a double.
  double Number() {
    if (!lua_isnumber(L, -1)) Expect(LUA_TNUMBER);
    return lua_tonumber(L, -1);
  }

  bool Boolean() {
    Expect(LUA_TBOOLEAN);
    return lua_toboolean(L, -1);
  }

  // Text is looked up as a name only: "2" does not stand for the number 2.
  int Enumerator() {
    if (lua_type(L, -1) != LUA_TSTRING) return Integer<int32_t>();
    const std::string name(ToText(L, -1));
    const auto* value = mField.enum_type()->FindValueByName(name);
    if (!value) Refuse(fmt::format("{} has no value '{}'", mField.enum_type()->full_name(), name));
    return value->number();
  }

  std::string Text() {
    ByteSpan bytes = AsBytes(ToText(L, -1));
    if (!lua_isstring(L, -1) && !Script::ToByteSpan(L, lua_gettop(L), bytes)) Expect(LUA_TSTRING);
    const std::string_view text = AsText(bytes);
    // Parsers reject a proto3 `string` that is not UTF-8, so it has to fail here. `bytes` fields
    // and proto2 strings may hold any bytes.
    const bool peersCheckText = mField.type() == Field::TYPE_STRING &&
                                mField.file()->syntax() == proto::FileDescriptor::SYNTAX_PROTO3;
    if (peersCheckText && !IsUtf8(text)) Refuse("the text is not UTF-8");
    return std::string(text);
  }

  void Expect(int type) {
    if (lua_type(L, -1) != type) {
      Refuse(fmt::format("{} expected, got {}", lua_typename(L, type), luaL_typename(L, -1)));
    }
  }

  [[noreturn]] void Refuse(std::string_view problem) {
    throw TypeError(fmt::format("field '{}': {}", mField.full_name(), problem));
  }

  lua_State* L;
  proto::Message& mMessage;
  const Reflection& mReflection;
  const Field& mField;
  int mDepth;
};

// Setting a second member of a oneof would clear the first without notice. A proto3 `optional`
// field sits in a synthetic oneof, which real_containing_oneof leaves out.
void RequireFreeOneof(const proto::Message& message, const Field& field) {
  const proto::OneofDescriptor* oneof = field.real_containing_oneof();
  if (const Field* other =
          oneof ? message.GetReflection()->GetOneofFieldDescriptor(message, oneof) : nullptr) {
    throw TypeError(fmt::format("'{}' holds one field, but both '{}' and '{}' are set", oneof->full_name(),
                                other->name(), field.name()));
  }
}

void FillFields(lua_State* L, int table, proto::Message& message, int depth) {
  EnterTable(L, depth);
  const proto::Descriptor& type = *message.GetDescriptor();
  for (int i = 0; i < type.field_count(); ++i) {
    const Field& field = *type.field(i);
    PushText(L, field.name());
    // Raw access bypasses __index, so defaults that a decoded table merely inherits are not stored
    // as if a script had set them. The index must be absolute, because the name just pushed shifts
    // relative ones.
    lua_rawget(L, table);
    if (!lua_isnil(L, -1)) {
      RequireFreeOneof(message, field);
      FieldFiller(L, message, field, depth).Fill();
    }
    lua_pop(L, 1);
  }
}

}  // namespace

void FillMessage(lua_State* L, int table, proto::Message& message) { FillFields(L, table, message, 0); }

}  // namespace Engine::Modules
