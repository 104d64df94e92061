#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {

// An XML element as a plain record. The Find functions tell whether a subtree holds a match, and answer
// with the top of that subtree, not with the match. They ignore case.
struct XXmlGroup {
  using List = std::vector<std::shared_ptr<XXmlGroup>>;

  static void Describe(Engine::Class<XXmlGroup>& c);

  void Create(std::string path, std::string name, std::optional<std::string> val);

  XXmlGroup* FindGroupByName(std::string_view name);
  // This group when it has the name, or else the first child whose subtree holds it.
  XXmlGroup* FindChildByName(std::string_view name);
  XXmlGroup* FindDefaultGroup() { return isDefault ? this : nullptr; }
  // Matches a group that is no default, and whose value is a part of `path`.
  XXmlGroup* FindGroupByValInPath(std::string_view path);

  // The first answer that a group of the list gives to `(group.*find)(args...)`.
  template <class Find, class... Args>
  static XXmlGroup* FindIn(const List& groups, Find find, Args... args) {
    for (const auto& group : groups) {
      if (XXmlGroup* found = group ? (*group.*find)(args...) : nullptr) return found;
    }
    return nullptr;
  }

  std::string xpath;
  std::string strName;
  // What follows the first XML_NAME_FIELD_SPLIT in the name.
  std::optional<std::string> strKey;
  std::optional<std::string> strVal;
  // Absent unless the children were read.
  std::optional<List> childGroup;
  bool isDefault = false;
};

}  // namespace XFrameWork
