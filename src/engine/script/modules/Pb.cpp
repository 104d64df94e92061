/*
 * Loads protobuf types at run time and converts messages between bytes and Lua tables. Load and
 * LoadFile add descriptor files to a PbState, and the first function that needs a type links them
 * into a PbSchema, which is kept until the next load or clear. Encode fills a message from a table
 * and serialises it; Decode parses one and pushes it as a table, shaped by the options. The
 * remaining functions describe types, fields and enumerators. The closures carry the state as
 * upvalue 1.
 */
#include <cmath>
#include <fstream>

#include <fmt/format.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message.h>

#include "engine/script/modules/PbTables.h"

namespace Engine::Modules {
namespace {

using Field = proto::FieldDescriptor;
using Defaults = PbOptions::Defaults;

// One Lua state's types and options: a userdata that is every function's first upvalue. Its environment
// table keeps the metatables of default values.
struct PbState {
  // Keyed by file name, so loading a file again replaces it.
  PbSchema::Files files;
  // Linked on first use, so that files may be loaded in any order.
  std::shared_ptr<const PbSchema> schema;
  // Clearing the types does not reset these.
  PbOptions options;
};

// A function that uses State, directly or through a helper, must be a closure with the PbState
// userdata as its first upvalue.
constexpr int kStateIndex = lua_upvalueindex(1);

PbState& State(lua_State* L) { return *static_cast<PbState*>(lua_touserdata(L, kStateIndex)); }

// Shared, because any allocation may run a script's finaliser that loads or clears types.
std::shared_ptr<const PbSchema> Schema(lua_State* L) {
  // If linking throws, `schema` stays null and the next call tries again.
  PbState& state = State(L);
  if (!state.schema) state.schema = std::make_shared<PbSchema>(state.files);
  return state.schema;
}

// Swaps in an empty environment table instead of clearing the old one, so tables that scripts
// already hold keep their metatables.
void ForgetMetatables(lua_State* L) {
  lua_newtable(L);
  lua_setfenv(L, kStateIndex);
}

int AddSet(lua_State* L, std::string_view bytes) {
  for (auto& [name, file] : PbSchema::ReadSet(bytes)) State(L).files[name] = std::move(file);
  // A caller that still holds the old schema can finish with it; the next call of Schema links the
  // new set of files.
  State(L).schema.reset();
  ForgetMetatables(L);
  lua_pushboolean(L, true);
  return 1;
}

int Load(lua_State* L) { return AddSet(L, CheckText(L, 1)); }

int LoadFile(lua_State* L) {
  const char* path = luaL_checkstring(L, 1);
  std::ifstream file(path, std::ios::binary);
  if (!file) throw IoError(fmt::format("cannot read '{}'", path));
  return AddSet(L, std::string(std::istreambuf_iterator<char>(file), {}));
}

// An argument is refused, so that a call meant for one type does not drop them all.
int Clear(lua_State* L) {
  luaL_argcheck(L, lua_isnoneornil(L, 1), 1,
                "types are cleared all at once; load a file again to replace it");
  State(L).files.clear();
  State(L).schema.reset();
  ForgetMetatables(L);
  return 0;
}

// Equal tables give equal bytes, also where they hold maps, so a message can be signed or compared.
std::string Serialise(const proto::Message& message) {
  std::string bytes;
  {
    // The inner scope matters: the coded stream hands its last bytes to the sink, and trims the
    // string to its real length, only when it is destroyed.
    proto::io::StringOutputStream sink(&bytes);
    proto::io::CodedOutputStream stream(&sink);
    stream.SetSerializationDeterministic(true);
    // "Partial" means that missing required fields are no error here, as in Decode.
    if (!message.SerializePartialToCodedStream(&stream)) throw OverflowError("the message is too large");
  }
  return bytes;
}

int Encode(lua_State* L) {
  // Declared before the message, so that it is destroyed after it: the message depends on the
  // schema's descriptors.
  const auto schema = Schema(L);
  const auto message = schema->NewMessage(CheckText(L, 1));
  luaL_checktype(L, 2, LUA_TTABLE);
  FillMessage(L, 2, *message);
  PushText(L, Serialise(*message));
  return 1;
}

int Decode(lua_State* L) {
  const auto schema = Schema(L);
  const auto message = schema->NewMessage(CheckText(L, 1));
  // Without bytes the result is the message with nothing set, since empty input is a valid
  // encoding.
  const std::string_view bytes = lua_isnoneornil(L, 2) ? "" : CheckText(L, 2);
  if (!message->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    throw FormatError(fmt::format("the bytes are no '{}': truncated, damaged or nested too deeply",
                                  message->GetTypeName()));
  }
  // The environment table stays below the result and is passed by its index, for the metatables of
  // defaults. Only the top value is returned.
  lua_getfenv(L, kStateIndex);
  PushMessage(L, *message, State(L).options, lua_gettop(L));
  return 1;
}

// For a message demo.Point the results are ".demo.Point", "Point" and "message".
int PushTypeNames(lua_State* L, const auto& type, const char* kind) {
  PushText(L, '.' + type.full_name());
  PushText(L, type.name());
  lua_pushstring(L, kind);
  return 3;
}

int Type(lua_State* L) {
  const auto schema = Schema(L);
  const std::string_view name = CheckText(L, 1);
  if (const auto* message = schema->FindMessage(name)) {
    // Only the entry type that protobuf generates for a map field has a map key.
    return PushTypeNames(L, *message, message->map_key() ? "map" : "message");
  }
  const auto* enumeration = schema->FindEnum(name);
  // An unknown name gives no results at all.
  return enumeration ? PushTypeNames(L, *enumeration, "enum") : 0;
}

// The second argument is a name or a number; this is the number, when a member could have it.
std::optional<int> MemberNumber(lua_State* L) {
  const double number = lua_tonumber(L, 2);
  const bool fits = number >= INT32_MIN && number <= INT32_MAX && number == std::trunc(number);
  return lua_type(L, 2) == LUA_TNUMBER && fits ? std::optional(static_cast<int>(number)) : std::nullopt;
}

const proto::EnumValueDescriptor* FindEnumerator(lua_State* L, const proto::EnumDescriptor& type) {
  const std::optional<int> number = MemberNumber(L);
  return number ? type.FindValueByNumber(*number) : type.FindValueByName(std::string(CheckText(L, 2)));
}

const Field* FindField(lua_State* L, const proto::Descriptor& type) {
  const std::optional<int> number = MemberNumber(L);
  return number ? type.FindFieldByNumber(*number) : type.FindFieldByName(std::string(CheckText(L, 2)));
}

// Message and enum types come with a leading dot, as in ".demo.Point"; others have their plain
// protobuf name, such as "int32".
std::string FieldType(const Field& field) {
  if (field.message_type()) return '.' + field.message_type()->full_name();
  return field.enum_type() ? '.' + field.enum_type()->full_name() : field.type_name();
}

// A singular field that is not required counts as "optional", also where the schema has no such
// word.
const char* FieldLabel(const Field& field) {
  if (field.is_repeated()) return field.is_packed() ? "packed" : "repeated";
  return field.is_required() ? "required" : "optional";
}

int PushFieldFacts(lua_State* L, const PbSchema& schema, const Field& field) {
  PushText(L, field.name());
  lua_pushinteger(L, field.number());
  PushText(L, FieldType(field));
  // The default is read from a fresh message of the containing type, which lives until the end of
  // this statement.
  PushDefault(L, *schema.NewMessage(field.containing_type()->full_name()), field, State(L).options);
  lua_pushstring(L, FieldLabel(field));
  // The "real" variant passes over the oneof that protobuf makes up for a proto3 `optional` field.
  // With a oneof there are six results, otherwise five.
  const proto::OneofDescriptor* oneof = field.real_containing_oneof();
  if (oneof) PushText(L, oneof->name());
  return oneof ? 6 : 5;
}

// A field gives five or six results, an enumerator just its name and number, and anything unknown
// none.
int FieldFacts(lua_State* L) {
  const auto schema = Schema(L);
  const std::string_view type = CheckText(L, 1);
  if (const auto* message = schema->FindMessage(type)) {
    const Field* field = FindField(L, *message);
    return field ? PushFieldFacts(L, *schema, *field) : 0;
  }
  const auto* enumeration = schema->FindEnum(type);
  const auto* value = enumeration ? FindEnumerator(L, *enumeration) : nullptr;
  if (!value) return 0;
  PushText(L, value->name());
  lua_pushinteger(L, value->number());
  return 2;
}

// Translates both ways: with RED = 1, "RED" gives 1 and 1 gives "RED". An unknown type or member
// gives nil.
int Enum(lua_State* L) {
  const auto schema = Schema(L);
  const auto* enumeration = schema->FindEnum(CheckText(L, 1));
  const bool byNumber = lua_type(L, 2) == LUA_TNUMBER;
  const auto* value = enumeration ? FindEnumerator(L, *enumeration) : nullptr;
  if (!value) {
    lua_pushnil(L);
  } else if (byNumber) {
    PushText(L, value->name());
  } else {
    lua_pushinteger(L, value->number());
  }
  return 1;
}

// An iterator's upvalues behind the state: the names to walk, and how many of them it has given.
// Each step calls `Describe` with the next name, after the loop's own state where there is one.
template <lua_CFunction Describe>
int NextName(lua_State* L) {
  const int position = static_cast<int>(lua_tointeger(L, lua_upvalueindex(3))) + 1;
  // Drops the loop's control variable. For Types the state is nil, so the name lands at 1, where
  // Type reads it; for Fields the type name stays at 1 and the member lands at 2, where FieldFacts
  // reads it.
  lua_settop(L, lua_isnoneornil(L, 1) ? 0 : 1);
  lua_rawgeti(L, lua_upvalueindex(2), position);
  if (lua_isnil(L, -1)) return 0;
  lua_pushinteger(L, position);
  // Stored before Describe runs, so a name that raises an error is not given again. The count
  // lives in the closure, so an iterator can be walked only once.
  lua_replace(L, lua_upvalueindex(3));
  return Describe(L);
}

void PushIterator(lua_State* L, const std::vector<std::string>& names, lua_CFunction next) {
  lua_pushvalue(L, kStateIndex);
  // The names are copied into Lua, so a load or clear during the loop does not change the list.
  // Types that vanish meanwhile make Describe return nothing, which ends the loop.
  lua_createtable(L, static_cast<int>(names.size()), 0);
  for (int position = 0; const std::string& name : names) {
    PushText(L, name);
    lua_rawseti(L, -2, ++position);
  }
  lua_pushinteger(L, 0);
  lua_pushcclosure(L, next, 3);
}

int Types(lua_State* L) {
  PushIterator(L, Schema(L)->TypeNames(), Exported<NextName<Type>>);
  return 1;
}

int Fields(lua_State* L) {
  const auto schema = Schema(L);
  const std::string_view type = CheckText(L, 1);
  std::vector<std::string> names;
  if (const auto* message = schema->FindMessage(type)) {
    for (int i = 0; i < message->field_count(); ++i) names.push_back(message->field(i)->name());
  } else if (const auto* enumeration = schema->FindEnum(type)) {
    for (int i = 0; i < enumeration->value_count(); ++i) names.push_back(enumeration->value(i)->name());
  }
  // An unknown type leaves the list empty, and the loop then has no steps.
  PushIterator(L, names, Exported<NextName<FieldFacts>>);
  // Becomes the loop's state, which Lua passes to the iterator as its first argument.
  lua_pushvalue(L, 1);
  return 2;
}

// The bytes 1 and 255 give "01 FF".
int ToHex(lua_State* L) {
  PushText(L, fmt::format("{:02X}", fmt::join(AsBytes(CheckText(L, 1)), " ")));
  return 1;
}

int Option(lua_State* L) {
  // Setters of the same member override each other, so the last call wins.
  static const std::map<std::string_view, void (*)(PbOptions&)> setters = {
      {"enum_as_name", [](PbOptions& options) { options.enumAsName = true; }},
      {"enum_as_value", [](PbOptions& options) { options.enumAsName = false; }},
      {"int64_as_number", [](PbOptions& options) { options.int64AsString = false; }},
      {"int64_as_string", [](PbOptions& options) { options.int64AsString = true; }},
      {"auto_default_values", [](PbOptions& options) { options.defaults = Defaults::Auto; }},
      {"no_default_values", [](PbOptions& options) { options.defaults = Defaults::None; }},
      {"use_default_values", [](PbOptions& options) { options.defaults = Defaults::Values; }},
      {"use_default_metatable", [](PbOptions& options) { options.defaults = Defaults::Metatable; }},
  };
  const std::string_view name = CheckText(L, 1);
  const auto setter = setters.find(name);
  if (setter == setters.end()) throw KeyNotFoundError(fmt::format("'{}' is not an option", name));
  setter->second(State(L).options);
  // The stored metatables were made under the old options.
  ForgetMetatables(L);
  return 0;
}

// Emptied and not destroyed: other finalisers of a closing state may still call the module.
int ReleaseState(lua_State* L) {
  // Finds the state through upvalue 1, like the other functions, and not through the argument of
  // __gc.
  State(L) = PbState();
  return 0;
}

void PushState(lua_State* L) {
  new (lua_newuserdata(L, sizeof(PbState))) PbState;
  // In Lua 5.1 a new userdata starts with the environment of the running function. It needs a
  // table of its own, or its metatables would be kept in a shared one.
  lua_newtable(L);
  lua_setfenv(L, -2);
  lua_newtable(L);
  lua_pushvalue(L, -2);
  lua_pushcclosure(L, ReleaseState, 1);
  lua_setfield(L, -2, "__gc");
  lua_setmetatable(L, -2);
}

}  // namespace

int OpenPb(lua_State* L) {
  static constexpr luaL_Reg functions[] = {
      {"load", Exported<Load>},     {"loadfile", Exported<LoadFile>}, {"clear", Exported<Clear>},
      {"encode", Exported<Encode>}, {"decode", Exported<Decode>},     {"type", Exported<Type>},
      {"types", Exported<Types>},   {"field", Exported<FieldFacts>},  {"fields", Exported<Fields>},
      {"enum", Exported<Enum>},     {"tohex", Exported<ToHex>},       {"option", Exported<Option>},
  };
  PushState(L);
  lua_newtable(L);
  for (const auto& [name, function] : functions) {
    // Puts the same state under every function; it lies just below the module's table.
    lua_pushvalue(L, -2);
    lua_pushcclosure(L, function, 1);
    lua_setfield(L, -2, name);
  }
  return 1;
}

}  // namespace Engine::Modules
