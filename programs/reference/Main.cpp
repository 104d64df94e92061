// Prints what scripts can use, as annotations for the Lua language server.
#include <regex>
#include <set>

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "engine/script/ScriptClass.h"
#include "reference/SourceNames.h"

namespace {

using namespace Engine;

constexpr std::string_view kUsage =
    "Usage: tolvo-reference > docs/api/classes.lua\n"
    "Prints the published classes as Lua annotations. Run in the repository, whose src/ names the "
    "parameters.\n";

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
  static std::set<std::string> assigned;
  std::string text;
  if (const size_t dot = path.rfind('.'); dot != path.npos) text = TableAt(path.substr(0, dot));
  return assigned.insert(path).second ? text + path + " = {}\n" : text;
}

std::string NamespaceOf(const std::string& path) {
  const size_t dot = path.rfind('.');
  return dot == path.npos ? "" : TableAt(path.substr(0, dot));
}

// For a parameter that the sources leave unnamed: "Engine.PointerEvent?" gives "pointerEvent".
std::string NameFromType(const std::string& type) {
  static const std::regex className(R"(^(?:\w+\.)+([A-Z]\w*)\??$)");
  std::smatch match;
  if (!std::regex_match(type, match, className)) return "";
  std::string name = match[1].str();
  name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

std::string SignatureText(const ScriptOverload& overload, const std::vector<std::string>& names) {
  std::vector<std::string> parameters;
  const size_t count = overload.parameters.size();
  // An unnamed parameter is called after its class where that names one parameter only, else by its place.
  std::vector<std::string> given = names;
  for (size_t i = 0; i < count; ++i) {
    if (names[i].empty()) given[i] = NameFromType(overload.parameters[i]->name());
  }
  const std::vector<std::string> fromTypes = given;
  for (size_t i = 0; i < count; ++i) {
    if (names[i].empty() && (given[i].empty() || std::ranges::count(fromTypes, given[i]) > 1))
      given[i] = fmt::format("arg{}", i + !overload.hasSelf);
  }
  for (size_t i = 0; i < count; ++i) {
    std::string name = given[i];
    if (kLuaWords.contains(name)) name += '_';
    if (i + overload.isVariadic + overload.defaults.size() >= count) name += '?';
    if (i == 0 && overload.hasSelf) name = "self";
    if (i + 1 == count && overload.isVariadic) name = "...";
    parameters.push_back(name + ": " + overload.parameters[i]->name());
  }
  const std::string result = overload.resultName();
  return fmt::format("fun({}){}{}", fmt::join(parameters, ", "), result.empty() ? "" : ": ", result);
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
    for (auto it = std::sregex_iterator(type.begin(), type.end(), word); it != std::sregex_iterator(); ++it)
      named.insert(it->str());
  };
  for (const ClassInfo* type : AllClasses()) {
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
  std::vector<const ClassInfo*> classes;
  for (const ClassInfo* type : AllClasses()) {
    if (reachable.contains(type)) classes.push_back(type);
  }
  return classes;
}

void PrintEnum(const EnumInfo& info) {
  fmt::print("\n{}---@enum {}\n{} = {{", NamespaceOf(info.path), info.path, info.path);
  TableAt(info.path);
  for (const EnumInfo::Entry& entry : info.entries) fmt::print(" {} = {},", entry.name, entry.value);
  fmt::print(" }}\n");
}

void PrintClass(const ClassInfo& type, SourceNames& sources) {
  const ScriptClass& members = ScriptClassOf(type);
  fmt::print("\n{}---@class {}{}\n", NamespaceOf(type.path), type.FullName(),
             type.base ? " : " + type.base->FullName() : "");
  for (const ScriptProperty& property : members.properties) {
    fmt::print("---@field {} {}{}{}\n", property.get.name, property.get.overloads[0].resultName(),
               property.isStatic ? " static" : "", property.set.overloads.empty() ? " read-only" : "");
  }
  for (const ScriptFunction& function : members.functions) {
    for (const ScriptOverload& overload : function.overloads)
      fmt::print("---@field {} {}\n", function.name,
                 SignatureText(overload, sources.Of(type, function.name, overload)));
  }
  if (!type.path.empty()) fmt::print("{}", TableAt(type.path));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const bool wantsHelp = std::string_view(argv[1]) == "--help";
    if (!wantsHelp) fmt::print(stderr, "tolvo-reference: unknown argument '{}'\n", argv[1]);
    fmt::print(wantsHelp ? stdout : stderr, kUsage);
    return wantsHelp ? 0 : 2;
  }

  if (!std::filesystem::is_directory("src")) {
    fmt::print(stderr, "tolvo-reference: there is no src/ here, which names the parameters\n");
    return 1;
  }
  SourceNames sources(".");
  fmt::print(kHeader);
  for (const ClassInfo* type : ReachableClasses()) PrintClass(*type, sources);
  std::vector<const EnumInfo*> enums = AllEnums();
  std::ranges::sort(enums, {}, &EnumInfo::path);
  for (const EnumInfo* info : enums) {
    if (!info->path.empty()) PrintEnum(*info);
  }
}
