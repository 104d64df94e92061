// Prints what scripts can use, as annotations for the Lua language server.
#include <set>

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "engine/script/ScriptClass.h"

namespace {

using namespace Engine;

constexpr std::string_view kUsage =
    "Usage: tolvo-reference > docs/api/classes.lua\nPrints the published classes as Lua annotations.\n";

constexpr std::string_view kHeader = R"(---@meta
-- Made by tolvo-reference from the class descriptions; scripts/reference.sh renews it.
-- Parameters are named by their places. What Lua itself defines is in builtins.lua.
)";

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

std::string SignatureText(const ScriptOverload& overload) {
  std::vector<std::string> parameters;
  const size_t count = overload.parameters.size();
  for (size_t i = 0; i < count; ++i) {
    std::string name(1, static_cast<char>('a' + i - overload.hasSelf));
    if (i + overload.isVariadic + overload.defaults.size() >= count) name += '?';
    if (i == 0 && overload.hasSelf) name = "self";
    if (i + 1 == count && overload.isVariadic) name = "...";
    parameters.push_back(name + ": " + overload.parameters[i]->name());
  }
  const std::string result = overload.resultName();
  return fmt::format("fun({}){}{}", fmt::join(parameters, ", "), result.empty() ? "" : ": ", result);
}

void PrintEnum(const EnumInfo& info) {
  fmt::print("\n{}---@enum {}\n{} = {{", NamespaceOf(info.path), info.path, info.path);
  TableAt(info.path);
  for (const EnumInfo::Entry& entry : info.entries) fmt::print(" {} = {},", entry.name, entry.value);
  fmt::print(" }}\n");
}

void PrintClass(const ClassInfo& type) {
  const ScriptClass& members = ScriptClassOf(type);
  if (type.path.empty() && !type.base && members.functions.empty() && members.properties.empty()) return;

  fmt::print("\n{}---@class {}{}\n", NamespaceOf(type.path), type.FullName(),
             type.base ? " : " + type.base->FullName() : "");
  for (const ScriptProperty& property : members.properties) {
    fmt::print("---@field {} {}{}{}\n", property.get.name, property.get.overloads[0].resultName(),
               property.isStatic ? " static" : "", property.set.overloads.empty() ? " read-only" : "");
  }
  for (const ScriptFunction& function : members.functions) {
    for (const ScriptOverload& overload : function.overloads)
      fmt::print("---@field {} {}\n", function.name, SignatureText(overload));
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

  fmt::print(kHeader);
  for (const ClassInfo* type : AllClasses()) PrintClass(*type);
  std::vector<const EnumInfo*> enums = AllEnums();
  std::ranges::sort(enums, {}, &EnumInfo::path);
  for (const EnumInfo* info : enums) {
    if (!info->path.empty()) PrintEnum(*info);
  }
}
