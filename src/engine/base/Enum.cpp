/*
 * Keeps a table from each registered enumeration type to its path, names and values, which
 * RegisterEnum fills and the lookups read.
 */
#include "engine/base/Enum.h"

#include <algorithm>
#include <map>
#include <typeindex>

namespace Engine {
namespace {

std::map<std::type_index, EnumInfo>& Registry() {
  // Made on first use, so registrations that run before main find it whatever their order, and
  // never freed, so that code running at exit can still use it. Map entries do not move, so
  // pointers and references to them stay valid.
  static auto& registry = *new std::map<std::type_index, EnumInfo>;
  return registry;
}

}  // namespace

std::string EnumInfo::NameOf(int64_t value) const {
  const auto found = std::ranges::find(entries, value, &Entry::value);
  return found == entries.end() ? std::to_string(value) : found->name;
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? std::nullopt : std::optional(found->value);
}

const EnumInfo& EnumOf(const std::type_info& type) {
  static const EnumInfo kNameless;
  const auto found = Registry().find(type);
  return found == Registry().end() ? kNameless : found->second;
}

std::vector<const EnumInfo*> AllEnums() {
  std::vector<const EnumInfo*> all;
  for (const auto& [type, info] : Registry()) all.push_back(&info);
  return all;
}

// Pairs names with values by position: "Steady, Flicker" is cut at commas and spaces, and each
// value takes the next name. The names must therefore be plain identifiers.
bool RegisterEnum(const std::type_info& type, std::string_view path, std::string_view names,
                  const std::vector<int64_t>& values) {
  EnumInfo info{std::string(path)};
  for (int64_t value : values) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    info.entries.push_back({std::string(name), value});
    names.remove_prefix(name.size());
  }
  // The first registration of a type wins; a second changes nothing and returns false.
  return Registry().emplace(type, std::move(info)).second;
}

}  // namespace Engine
