// Prints what scripts can use, as annotations for the Lua language server.
#include <regex>
#include <set>

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "engine/script/ScriptClass.h"
#include "engine/script/Stack.h"
#include "reference/SourceNames.h"

namespace {

using namespace Engine;

// This text and the two headers below are passed to fmt::print as the format itself, so a literal
// brace in them would have to be doubled.
constexpr std::string_view kUsage =
    "Usage: tolvo-reference > docs/api/classes.lua\n"
    "       tolvo-reference --templates > docs/api/templates.md\n"
    "Prints the published classes as Lua annotations, or the fields that templates name. Run in the "
    "repository, whose src/ names the parameters.\n";

constexpr std::string_view kHeader = R"(---@meta
-- Made by tolvo-reference from the class descriptions; scripts/reference.sh renews it.
-- Parameters have the names of the C++ declarations. What Lua itself defines is in builtins.lua.
)";

// Words that Lua keeps for itself cannot name a parameter.
const std::set<std::string> kLuaWords{"and", "break",    "do",     "else", "elseif", "end",   "false",
                                      "for", "function", "if",     "in",   "local",  "nil",   "not",
                                      "or",  "repeat",   "return", "then", "true",   "until", "while"};

// Annotations can only add to a table that has been assigned, so every step of a path is, once.
std::string TableAt(const std::string& path) {
  // Shared by all calls, so the text depends on what was asked before. The first call for "A.B.C"
  // gives three assignments, for A, A.B and A.B.C; a later one for "A.B.D" gives only its own. A
  // caller that drops the text loses those lines for good.
  static std::set<std::string> assigned;
  std::string text;
  if (const size_t dot = path.rfind('.'); dot != path.npos) text = TableAt(path.substr(0, dot));
  return assigned.insert(path).second ? text + path + " = {}\n" : text;
}

// Gives the tables above a path but not the path's own, so that they can be printed before an
// annotation and do not come between it and what it describes.
std::string NamespaceOf(const std::string& path) {
  const size_t dot = path.rfind('.');
  return dot == path.npos ? "" : TableAt(path.substr(0, dot));
}

// For a parameter that the sources leave unnamed: "Engine.PointerEvent?" gives "pointerEvent".
std::string NameFromType(const std::string& type) {
  // Accepts just a dotted name whose last part starts with a capital, with or without "?".
  // "integer", a union or a "fun(...)" type does not match and gives "".
  static const std::regex className(R"(^(?:\w+\.)+([A-Z]\w*)\??$)");
  std::smatch match;
  if (!std::regex_match(type, match, className)) return "";
  std::string name = match[1].str();
  name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

// A state in which the generator asks the parameters what they take; nothing runs in it.
lua_State* ProbeState() {
  static lua_State* const L = luaL_newstate();
  return L;
}

// The stack is emptied first, so the value pushed is the one at index 1, where match looks for it.
bool Takes(const ScriptType& parameter, const auto& push) {
  lua_State* L = ProbeState();
  lua_settop(L, 0);
  push(L);
  return parameter.match(L, 1) != Script::kNoMatch;
}

bool TakesNil(const ScriptType& parameter) { return Takes(parameter, lua_pushnil); }

// What an integer parameter takes where that is not all of 32 bits, such as "0 to 65535"; else "".
std::string RangeOf(const ScriptType& parameter) {
  // Finds the range by trying values on the parameter, as its type's name does not tell the width.
  const std::string type = parameter.name();
  if (type == "integer|string" || type == "integer|string?") return "64-bit, or \"#\" and its digits";
  if (type != "integer" && type != "integer?") return "";
  const auto takes = [&](double value) {
    return Takes(parameter, [value](lua_State* L) { lua_pushnumber(L, value); });
  };
  double min = 0, max = 0;
  // The bounds go from wide to narrow and the first one accepted wins. A parameter that takes
  // bytes refuses all three negative ones, which leaves min at 0, and then takes 255 but nothing
  // wider: "0 to 255".
  for (const double bound : {-2147483648.0, -32768.0, -128.0}) {
    if (takes(bound)) {
      min = bound;
      break;
    }
  }
  for (const double bound : {4294967295.0, 2147483647.0, 65535.0, 32767.0, 255.0, 127.0}) {
    if (takes(bound)) {
      max = bound;
      break;
    }
  }
  // Signed and unsigned parameters that cover all of their 32 bits need no remark.
  if ((min <= -2147483648.0 && max >= 2147483647.0) || max >= 4294967295.0) return "";
  return fmt::format("{} to {}", min, max);
}

// A parameter called "end" becomes "end_", which Lua can parse.
std::string Unreserved(std::string name) { return kLuaWords.contains(name) ? name + '_' : name; }

// Names the parameters of the `fun(...)` types in a type's text, in their order: `names` has one list for
// each. Those that the sources leave unnamed are called after their class where that names one only.
std::string WithCallbackNames(const std::string& type, const std::vector<std::vector<std::string>>& names) {
  std::string text;
  size_t copied = 0, callback = 0;
  // The callbacks are counted from left to right, and that count selects the list in `names`.
  for (size_t at = type.find("fun("); at != type.npos; at = type.find("fun(", at + 1), ++callback) {
    // The parameters: "a: T" at the bracket's own level, each behind "(" or ", ".
    std::vector<std::pair<size_t, size_t>> places;
    std::vector<std::string> types;
    int depth = 0;
    // Starts at the bracket of "fun(" itself, which raises the depth to 1. In "fun(a: integer, b:
    // string)" the places are 4 to 5 and 16 to 17: where a name starts and where its colon stands.
    // "fun()" gives none, as its bracket closes at once.
    for (size_t i = at + 3; i < type.size(); ++i) {
      const char c = type[i];
      if (c == ')' && --depth == 0) break;
      if (c == '(' && depth++ == 0 && type[i + 1] != ')') places.emplace_back(i + 1, type.find(':', i));
      if (c == ',' && depth == 1) places.emplace_back(i + 2, type.find(':', i));
    }
    for (const auto& [from, colon] : places) {
      // The type starts behind the colon and its space. The level lets commas and brackets of a
      // nested "fun(...)" pass, so only one that belongs to this callback ends the type.
      size_t end = colon + 2, level = 0;
      while (end < type.size() && !(level == 0 && (type[end] == ',' || type[end] == ')'))) {
        level += type[end] == '(' ? 1 : type[end] == ')' ? -1 : 0;
        ++end;
      }
      types.push_back(type.substr(colon + 2, end - colon - 2));
    }
    // Names from the sources are used only when their number fits the parameters found in the
    // text. Otherwise all start out empty and are derived from the types.
    std::vector<std::string> given = callback < names.size() && names[callback].size() == places.size()
                                         ? names[callback]
                                         : std::vector<std::string>(places.size());
    for (size_t i = 0; i < given.size(); ++i) {
      if (given[i].empty()) given[i] = NameFromType(types[i]);
    }
    for (size_t i = 0; i < places.size(); ++i) {
      // A parameter without a name, or whose name occurs twice, keeps the text it had.
      if (given[i].empty() || std::ranges::count(given, given[i]) > 1) continue;
      text += type.substr(copied, places[i].first - copied) + Unreserved(given[i]);
      // Only the old name is skipped; its colon and type are copied with the next piece, or by the
      // return below.
      copied = places[i].second;
    }
  }
  return text + type.substr(copied);
}

// Builds one "fun(...)" annotation from what the overload takes and what the sources call it.
// `declared.names` needs an entry for each parameter of the overload, self included, with "" for
// an unnamed one.
std::string SignatureText(const ScriptOverload& overload, const SourceNames::Parameters& declared,
                          const ClassInfo& owner, SourceNames& sources) {
  const std::vector<std::string>& names = declared.names;
  std::vector<std::string> parameters;
  // With five parameters including self, one default and a fourth that takes nil, `optional`
  // starts at 4 and drops to 3, so the last two get a question mark. It stops at the first
  // parameter from the end that refuses nil, and before self.
  const size_t count = overload.parameters.size();
  // The last parameters that may be left out: those with defaults, and before them those that take nil.
  size_t optional = count - overload.isVariadic - overload.defaults.size();
  while (optional > size_t{overload.hasSelf} && TakesNil(*overload.parameters[optional - 1])) --optional;
  // An unnamed parameter is called after its class where that names one parameter only, else by its place.
  std::vector<std::string> given = names;
  for (size_t i = 0; i < count; ++i) {
    if (names[i].empty()) given[i] = NameFromType(overload.parameters[i]->name());
  }
  // Repeats are counted in this copy, because `given` changes during the loop. Of two parameters
  // called "pointerEvent", the first would be renamed and the second would then look unique.
  const std::vector<std::string> fromTypes = given;
  for (size_t i = 0; i < count; ++i) {
    if (names[i].empty() && (given[i].empty() || std::ranges::count(fromTypes, given[i]) > 1))
      given[i] = fmt::format("arg{}", i + !overload.hasSelf);
  }
  for (size_t i = 0; i < count; ++i) {
    std::string name = Unreserved(given[i]);
    if (i >= optional) name += '?';
    // These two names are set after the question mark is added, so neither self nor "..." carries
    // one.
    if (i == 0 && overload.hasSelf) name = "self";
    if (i + 1 == count && overload.isVariadic) name = "...";
    std::string type = overload.parameters[i]->name();
    if (type.find("fun(") != type.npos)
      type = WithCallbackNames(type, sources.CallbackNames(declared.types[i], owner));
    parameters.push_back(name + ": " + type);
  }
  std::string result = overload.resultName();
  if (result.find("fun(") != result.npos)
    result = WithCallbackNames(result, sources.CallbackNames(declared.result, owner));
  std::vector<std::string> ranges;
  // Starts at 1 when there is a self, and at 0 otherwise. The label is cut from the finished
  // parameter, so it repeats any question mark or underscore: "count?: 0 to 255".
  for (size_t i = overload.hasSelf; i < count; ++i) {
    if (const std::string range = RangeOf(*overload.parameters[i]); !range.empty())
      ranges.push_back(fmt::format("{}: {}", parameters[i].substr(0, parameters[i].find(':')), range));
  }
  return fmt::format("fun({}){}{}{}", fmt::join(parameters, ", "), result.empty() ? "" : ": ", result,
                     ranges.empty() ? "" : fmt::format(" {}", fmt::join(ranges, ", ")));
}

bool HasMembers(const ClassInfo& type) {
  const ScriptClass& members = ScriptClassOf(type);
  return !members.functions.empty() || !members.properties.empty();
}

// The classes that scripts can reach: those with a table or members of their own, those that a member's type
// names, and the bases of all these. A class with none of that would be an empty entry.
std::vector<const ClassInfo*> ReachableClasses() {
  std::set<std::string> named;
  static const std::regex word(R"([A-Za-z_][\w.]*)");
  const auto note = [&](const std::string& type) {
    // Picks all the words out of a type's text, including "fun", parameter names and "integer".
    // The extra ones do no harm, since the set is only searched for full class names.
    for (auto it = std::sregex_iterator(type.begin(), type.end(), word); it != std::sregex_iterator(); ++it)
      named.insert(it->str());
  };
  for (const ClassInfo* type : AllClasses()) {
    // One pass is enough: a class skipped here has no members, so it could not name further
    // classes even if another class names it.
    if (type->path.empty() && !HasMembers(*type)) continue;
    const ScriptClass& members = ScriptClassOf(*type);
    for (const ScriptProperty& property : members.properties) note(property.get.overloads[0].resultName());
    for (const ScriptFunction& function : members.functions) {
      for (const ScriptOverload& overload : function.overloads) {
        note(overload.resultName());
        for (const ScriptType* parameter : overload.parameters) note(parameter->name());
      }
    }
  }
  std::set<const ClassInfo*> reachable;
  for (const ClassInfo* type : AllClasses()) {
    if (!type->path.empty() || HasMembers(*type) || named.contains(type->FullName())) {
      for (const ClassInfo* at = type; at; at = at->base) reachable.insert(at);
    }
  }
  // Goes through AllClasses again to keep its order. The set is sorted by address, which can
  // change from run to run and would reorder the output.
  std::vector<const ClassInfo*> classes;
  for (const ClassInfo* type : AllClasses()) {
    if (reachable.contains(type)) classes.push_back(type);
  }
  return classes;
}

void PrintEnum(const EnumInfo& info) {
  fmt::print("\n{}---@enum {}\n{} = {{", NamespaceOf(info.path), info.path, info.path);
  // Called for its effect on the assigned paths, and the text is dropped: the line above already
  // assigns the table. Without this, a later path below the enum would assign an empty table over
  // its entries.
  TableAt(info.path);
  for (const EnumInfo::Entry& entry : info.entries) fmt::print(" {} = {},", entry.name, entry.value);
  fmt::print(" }}\n");
}

// The order of the lines matters: the tables above the class first, then the annotation with its
// fields, and the class's own table last, directly behind what describes it.
void PrintClass(const ClassInfo& type, SourceNames& sources) {
  const ScriptClass& members = ScriptClassOf(type);
  fmt::print("\n{}---@class {}{}\n", NamespaceOf(type.path), type.FullName(),
             type.base ? " : " + type.base->FullName() : "");
  for (const ScriptProperty& property : members.properties) {
    std::string value = property.get.overloads[0].resultName();
    if (value.find("fun(") != value.npos) {
      value = WithCallbackNames(
          value, sources.CallbackNames(sources.TypeOfProperty(type, property.get.overloads[0]), type));
    }
    // The range comes from the setter's last parameter, which is the value, whether or not a self
    // stands before it. A read-only property has no setter and so no range.
    const std::string range =
        property.set.overloads.empty() ? "" : RangeOf(*property.set.overloads[0].parameters.back());
    fmt::print("---@field {} {}{}{}{}\n", property.get.name, value, property.isStatic ? " static" : "",
               property.set.overloads.empty() ? " read-only" : "", range.empty() ? "" : " " + range);
  }
  for (const ScriptFunction& function : members.functions) {
    for (const ScriptOverload& bound : function.overloads) {
      // Where an overload has another one to show, that one replaces it both in the signature and
      // in the search for the declared names.
      const ScriptOverload& overload = bound.shown ? *bound.shown : bound;
      fmt::print("---@field {} {}\n", function.name,
                 SignatureText(overload, sources.Of(type, function.name, overload), type, sources));
    }
  }
  // A class without a path is still described, so that types can refer to it, but it gets no
  // table.
  if (!type.path.empty()) fmt::print("{}", TableAt(type.path));
}

constexpr std::string_view kTemplatesHeader = R"(# Template fields

Made by tolvo-reference from the class descriptions; scripts/reference.sh renews it. For each class that a
template can hold, the names of the fields that it reads and writes, which are the stored fields and not always
the properties that scripts see, with their types in the notation of classes.lua; a class also takes the fields
of the classes that it derives from. docs/templates.md says how each type is written.
)";

// The fields that templates name, for each class that has any of its own.
void PrintTemplateFields() {
  fmt::print(kTemplatesHeader);
  for (const ClassInfo* type : AllClasses()) {
    // The formats of asset files are records too, but of no template.
    if (type->qualifiedName.find("(anonymous namespace)") != std::string::npos) continue;
    std::vector<const StoredField*> own;
    for (const StoredField& field : type->storedFields) {
      // storedFields can also hold fields that another class declares. Those are left out, and the
      // heading names the base to look them up in.
      if (field.declaringClass == type) own.push_back(&field);
    }
    if (own.empty()) continue;
    fmt::print("\n## {}{}\n\n| field | type |\n| --- | --- |\n", type->FullName(),
               type->base ? " : " + type->base->FullName() : "");
    for (const StoredField* field : own)
      fmt::print("| `{}` | `{}` |\n", field->name, field->typeName ? field->typeName() : "");
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Only a single "--templates" counts; together with further arguments it is refused as unknown
  // below.
  const bool templates = argc == 2 && std::string_view(argv[1]) == "--templates";
  if (argc > 1 && !templates) {
    const bool wantsHelp = std::string_view(argv[1]) == "--help";
    if (!wantsHelp) fmt::print(stderr, "tolvo-reference: unknown argument '{}'\n", argv[1]);
    fmt::print(wantsHelp ? stdout : stderr, kUsage);
    return wantsHelp ? 0 : 2;
  }

  // Checked before anything goes to stdout, so a run in the wrong folder prints no annotations
  // that lack their parameter names.
  if (!std::filesystem::is_directory("src")) {
    fmt::print(stderr, "tolvo-reference: there is no src/ here, which names the parameters\n");
    return 1;
  }
  if (templates) {
    PrintTemplateFields();
    return 0;
  }
  SourceNames sources(".");
  fmt::print(kHeader);
  for (const ClassInfo* type : ReachableClasses()) PrintClass(*type, sources);
  std::vector<const EnumInfo*> enums = AllEnums();
  // Sorted by path, so the output does not depend on the order in which AllEnums lists them. Enums
  // that have no path are then passed over, as there is no table to assign.
  std::ranges::sort(enums, {}, &EnumInfo::path);
  for (const EnumInfo* info : enums) {
    if (!info->path.empty()) PrintEnum(*info);
  }
}
