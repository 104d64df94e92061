#include "diagnostics/monitor/TagHashManager.h"

#include <unordered_map>
#include <vector>

#include "engine/base/ToText.h"

namespace XApp {

namespace {

// Lets the table be searched with a view, so that a known tag costs no copy.
struct TagHash {
  using is_transparent = void;
  size_t operator()(std::string_view tag) const { return std::hash<std::string_view>()(tag); }
};

struct TagTable {
  TagTable() {
    tagToId.reserve(128);
    idToTag.reserve(128);
    idToTag.emplace_back();  // Id 0 is never given.
  }

  std::unordered_map<std::string, int32_t, TagHash, std::equal_to<>> tagToId;
  std::vector<std::string> idToTag;
};

TagTable& Table() {
  static TagTable table;
  return table;
}

}  // namespace

int32_t TagHashManager::GetTagId(std::string_view tag) {
  TagTable& table = Table();
  if (const auto found = table.tagToId.find(tag); found != table.tagToId.end()) return found->second;
  const auto id = static_cast<int32_t>(table.idToTag.size());
  table.idToTag.emplace_back(tag);
  table.tagToId.emplace(tag, id);
  return id;
}

std::string TagHashManager::GetTagName(int32_t id) {
  const TagTable& table = Table();
  if (id <= 0 || static_cast<size_t>(id) >= table.idToTag.size()) return Engine::Concat("Unknown_", id);
  return table.idToTag[id];
}

}  // namespace XApp
