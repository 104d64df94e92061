#pragma once

#include "core/containers/XKVList.h"
#include "core/hash/XHashNameGroup.h"

namespace XFrameWork {

// Records in the order of adding, found by name without the names being stored. Every new name makes a
// group of its own; RebuildHashNameTable packs them.
template <std::derived_from<XHashNameBlizz> T>
class XHashNameTable {
 public:
  using Record = std::shared_ptr<T>;
  static constexpr int GROUP_SIZE_DEFAULT = 1361;

  int Count() const { return mValues.Count(); }
  int GroupCount() const { return mGroups.size(); }

  // Without `bSetHash` these two change only the list, not what can be found by name.
  void AddHashValue(const Record& t, bool bSetHash) {
    Engine::Require(t, "the record").SetId(mValues.Add(t));
    if (bSetHash) UpdateHashNameTable(t, false);
  }
  bool RemoveHashValue(Record t, bool bSetHash) {
    const int id = Engine::Require(t, "the record").GetId();
    if (bSetHash) UpdateHashNameTable(t, true);
    return mValues.Remove(id);
  }

  Record GetValueAt(int index) const { return mValues.GetValueAt(index); }
  Record TakeValueAt(int index) { return Take(GetValueAt(index)); }
  Record TakeValueByKey(std::string_view sName) { return Take(FindHashName(sName)); }

  Record FindHashName(uint32_t offset, uint32_t a, uint32_t b) const {
    for (const auto& group : mGroups) {
      if (Record found = group.FindHashNameInGroup(offset, a, b)) return found;
    }
    return nullptr;
  }
  Record FindHashName(const Record& that) const { return Find(Engine::Require(that, "the record")); }
  Record FindHashName(std::string_view sName) const {
    XHashNameBlizz name;
    name.SetHashName(sName);
    return Find(name);
  }
  // Takes what FindHashName takes.
  template <class... Key>
  bool ContainsKey(const Key&... key) const {
    return FindHashName(key...) != nullptr;
  }

  // True when a record of the same name was replaced or, with `bSetNull`, removed.
  bool UpdateHashNameTable(const Record& newHashName, bool bSetNull) {
    Engine::Require(newHashName, "the record");
    for (auto& group : mGroups) {
      if (group.UpdateHashNameInGroup(newHashName, bSetNull)) return true;
    }
    if (!bSetNull) mGroups.emplace_back(GROUP_SIZE_DEFAULT).SetHashNameInGroup(newHashName);
    return false;
  }

  void RebuildHashNameTable() {
    mGroups.clear();
    for (std::vector<Record> pending = mValues.GetValueList(); !pending.empty();)
      pending = AddGroupFor(pending);
  }

  void Clear() {
    mGroups.clear();
    mValues.Clear();
  }

 private:
  Record Find(const XHashNameBlizz& name) const {
    return FindHashName(name.GetHashOffset(), name.GetHashA(), name.GetHashB());
  }

  Record Take(Record record) {
    if (record) RemoveHashValue(record, true);
    return record;
  }

  // Returns the records whose slot was taken.
  std::vector<Record> AddGroupFor(const std::vector<Record>& records) {
    auto& group = mGroups.emplace_back(records.size());
    std::vector<Record> left;
    for (const Record& record : records) {
      if (group.IsEmptyInGroup(record->GetHashOffset())) {
        group.SetHashNameInGroup(record);
      } else {
        left.push_back(record);
      }
    }
    return left;
  }

  XKVList<Record> mValues;
  std::vector<XHashNameGroup<T>> mGroups;
};

}  // namespace XFrameWork
