#pragma once

#include "core/xml/XXml.h"

namespace XFrameWork {

// A configuration made of groups. Each Find gives the first top group whose subtree holds a match.
struct XXmlConf {
  XXmlGroup* FindDefaultGroup() const { return XXmlGroup::FindIn(groupList, &XXmlGroup::FindDefaultGroup); }
  XXmlGroup* FindTopGroupByName(std::string_view name) const {
    return XXmlGroup::FindIn(groupList, &XXmlGroup::FindGroupByName, name);
  }
  XXmlGroup* FindTopGroupByValInPath(std::string_view path) const {
    return XXmlGroup::FindIn(groupList, &XXmlGroup::FindGroupByValInPath, path);
  }

  // Gives every top group a copy of each top group of `thatConf` whose name it lacks. A group with a
  // value and no list of children gets one.
  void MergeDefault(const XXmlConf& thatConf) {
    for (const auto& fallback : thatConf.groupList) {
      for (const auto& group : groupList) {
        if (group->FindGroupByName(fallback->strName)) continue;
        if (!group->childGroup) group->childGroup.emplace();
        group->childGroup->push_back(XXml::Clone(fallback));
      }
    }
  }

  XXmlGroup::List groupList;
};

}  // namespace XFrameWork
