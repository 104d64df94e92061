/*
 * Turns protobuf messages into Lua tables through reflection. PushMessage walks the declared
 * fields, IsShown decides which appear, and SetField stores what PushField and PushValue leave on
 * the stack; a nested message leads back to PushMessage. Absent fields are left out, written as
 * defaults, or served by a metatable shared by all messages of a type. Each push method leaves
 * exactly one value on the stack, which the relative indices rely on.
 */
#include <utility>

#include <fmt/format.h>
#include <google/protobuf/message.h>

#include "engine/script/modules/PbTables.h"

namespace Engine::Modules {
namespace {

using Field = proto::FieldDescriptor;
using Defaults = PbOptions::Defaults;
using proto::Reflection;

// Messages and the members of a oneof stay nil in every mode, or a script could not tell that they are
// absent.
bool HasPlainDefault(const Field& field) {
  // containing_oneof also covers the synthetic oneof of a proto3 `optional` field, so such a field
  // stays nil when it was not sent.
  return !field.is_repeated() && field.cpp_type() != Field::CPPTYPE_MESSAGE && !field.containing_oneof();
}

class TableMaker {
 public:
  TableMaker(lua_State* state, const PbOptions& options, int metatables)
      : L(state), mOptions(options), mMetatables(metatables) {}

  void PushMessage(const proto::Message& message) {
    // Claimed anew at each level, since the tables of the outer messages stay on the stack while
    // an inner one is built.
    luaL_checkstack(L, 8, "nested messages");
    const proto::Descriptor& type = *message.GetDescriptor();
    // Resolved for each message type, so under `Auto` a proto2 message inside a proto3 one still
    // follows the proto2 rule.
    const Defaults defaults = DefaultsOf(type);
    lua_newtable(L);
    for (int i = 0; i < type.field_count(); ++i) {
      if (IsShown(message, *type.field(i), defaults)) SetField(message, *type.field(i));
    }
    if (defaults == Defaults::Metatable) {
      // The factory's prototype has no field set, so reading its fields yields their defaults.
      PushMetatable(*message.GetReflection()->GetMessageFactory()->GetPrototype(&type));
      lua_setmetatable(L, -2);
    }
  }

  void PushField(const proto::Message& message, const Field& field) {
    if (!field.is_repeated()) return PushValue(message, field, 0);
    const int count = message.GetReflection()->FieldSize(message, &field);
    // Sizes the array part for a list and the hash part for a map, which avoids rehashing while it
    // fills.
    lua_createtable(L, field.is_map() ? 0 : count, field.is_map() ? count : 0);
    for (int i = 0; i < count; ++i) {
      if (field.is_map()) {
        SetMapEntry(message.GetReflection()->GetRepeatedMessage(message, &field, i));
      } else {
        PushValue(message, field, i);
        lua_rawseti(L, -2, i + 1);
      }
    }
  }

 private:
  Defaults DefaultsOf(const proto::Descriptor& type) const {
    if (mOptions.defaults != Defaults::Auto) return mOptions.defaults;
    return type.file()->syntax() == proto::FileDescriptor::SYNTAX_PROTO3 ? Defaults::Values : Defaults::None;
  }

  static bool IsShown(const proto::Message& message, const Field& field, Defaults defaults) {
    const Reflection& reflection = *message.GetReflection();
    // An empty list gets a table of its own even in `Metatable` mode. One shared through __index
    // would carry a script's additions over to other messages.
    if (field.is_repeated()) return defaults != Defaults::None || reflection.FieldSize(message, &field) > 0;
    return reflection.HasField(message, &field) || (defaults == Defaults::Values && HasPlainDefault(field));
  }

  void SetField(const proto::Message& message, const Field& field) {
    PushField(message, field);
    lua_setfield(L, -2, field.name().c_str());
    // Records which member is set: with `gold` set in the oneof `reward`, the table gets gold = 5
    // and reward = "gold". Protobuf forbids a field and a oneof of the same name in one message,
    // so the keys cannot clash.
    if (const proto::OneofDescriptor* oneof = field.real_containing_oneof()) {
      PushText(L, field.name());
      lua_setfield(L, -2, oneof->name().c_str());
    }
  }

  void SetMapEntry(const proto::Message& entry) {
    // Protobuf allows only integer, bool and string keys, so the key is never nil or NaN, which
    // Lua would refuse. A wide integer key may become "#digits".
    PushValue(entry, *entry.GetDescriptor()->map_key(), 0);
    PushValue(entry, *entry.GetDescriptor()->map_value(), 0);
    lua_rawset(L, -3);
  }

  void PushMetatable(const proto::Message& empty) {
    const proto::Descriptor& type = *empty.GetDescriptor();
    // Metatables are kept by type name, so a type's defaults are built once for each such table.
    // An entry found here keeps the enum and integer style of the options it was built with.
    lua_getfield(L, mMetatables, type.full_name().c_str());
    if (lua_istable(L, -1)) return;
    lua_pop(L, 1);

    lua_newtable(L);
    lua_newtable(L);
    for (int i = 0; i < type.field_count(); ++i) {
      if (HasPlainDefault(*type.field(i))) SetField(empty, *type.field(i));
    }
    lua_setfield(L, -2, "__index");
    // The copy goes into the table of metatables, and the original stays on the stack for the
    // caller.
    lua_pushvalue(L, -1);
    lua_setfield(L, mMetatables, type.full_name().c_str());
  }

  // `index` counts only in a repeated field.
  void PushValue(const proto::Message& message, const Field& field, int index) {
    const Reflection& reflection = *message.GetReflection();
    // Picks the getter by the kind of field. The two getters for a type return the same type, so
    // callers need not tell them apart.
    const auto get = [&](auto single, auto repeated) {
      return field.is_repeated() ? (reflection.*repeated)(message, &field, index)
                                 : (reflection.*single)(message, &field);
    };
    switch (field.cpp_type()) {
      case Field::CPPTYPE_INT32:
        return lua_pushnumber(L, get(&Reflection::GetInt32, &Reflection::GetRepeatedInt32));
      case Field::CPPTYPE_UINT32:
        return lua_pushnumber(L, get(&Reflection::GetUInt32, &Reflection::GetRepeatedUInt32));
      case Field::CPPTYPE_INT64: return PushWide(get(&Reflection::GetInt64, &Reflection::GetRepeatedInt64));
      case Field::CPPTYPE_UINT64:
        return PushWide(get(&Reflection::GetUInt64, &Reflection::GetRepeatedUInt64));
      case Field::CPPTYPE_DOUBLE:
        return lua_pushnumber(L, get(&Reflection::GetDouble, &Reflection::GetRepeatedDouble));
      case Field::CPPTYPE_FLOAT:
        // Widening keeps the float's exact value, so 0.1 arrives as about 0.100000001.
        return lua_pushnumber(L, get(&Reflection::GetFloat, &Reflection::GetRepeatedFloat));
      case Field::CPPTYPE_BOOL:
        return lua_pushboolean(L, get(&Reflection::GetBool, &Reflection::GetRepeatedBool));
      case Field::CPPTYPE_ENUM:
        return PushEnumerator(field, get(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue));
      case Field::CPPTYPE_STRING:
        return PushText(L, get(&Reflection::GetString, &Reflection::GetRepeatedString));
      case Field::CPPTYPE_MESSAGE:
        return PushMessage(field.is_repeated() ? reflection.GetRepeatedMessage(message, &field, index)
                                               : reflection.GetMessage(message, &field));
    }
  }

  void PushWide(std::integral auto value) {
    // Up to 2^53 a double holds every integer. 9007199254740992 is still pushed as a number, while
    // 9007199254740993 becomes "#9007199254740993".
    constexpr int64_t exact = int64_t{1} << 53;
    const int64_t lowest = mOptions.int64AsString ? INT32_MIN : -exact;
    // The range covers signed and unsigned words alike: 4294967295 stays a number and 4294967296
    // becomes text.
    const int64_t highest = mOptions.int64AsString ? UINT32_MAX : exact;
    // A plain `<` would convert the negative bound to a huge unsigned number when the value is a
    // uint64_t.
    if (std::cmp_less(value, lowest) || std::cmp_greater(value, highest)) {
      PushText(L, fmt::format("#{}", value));
    } else {
      lua_pushnumber(L, static_cast<lua_Number>(value));
    }
  }

  void PushEnumerator(const Field& field, int number) {
    // A number without a name, as a newer sender may use, is pushed as it is.
    const auto* named = mOptions.enumAsName ? field.enum_type()->FindValueByNumber(number) : nullptr;
    named ? PushText(L, named->name()) : lua_pushnumber(L, number);
  }

  lua_State* L;
  PbOptions mOptions;
  int mMetatables;
};

}  // namespace

void PushMessage(lua_State* L, const proto::Message& message, const PbOptions& options, int metatables) {
  TableMaker(L, options, metatables).PushMessage(message);
}

void PushDefault(lua_State* L, const proto::Message& empty, const Field& field, const PbOptions& options) {
  // has_default_value is true only for a default written in the .proto file, which lists and
  // messages cannot have. PushField therefore never reaches a metatable, and index 0 goes unused.
  field.has_default_value() ? TableMaker(L, options, 0).PushField(empty, field) : lua_pushnil(L);
}

}  // namespace Engine::Modules
