/*
 * Collects class registrations and turns them into finished descriptions on the first lookup.
 * RegisterClass only queues; the first call of ClassOf, FindClass or AllClasses runs the queue,
 * adds what is inherited and builds the name index. Registrations must therefore all be in before
 * that call, as later ones are never run.
 */
#include "engine/reflect/ClassInfo.h"

#include <algorithm>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/base/StackTrace.h"

namespace Engine {
namespace {

struct Registration {
  const std::type_info* type;
  void (*describe)(ClassInfo&);
  bool isExtension;
};

struct Registry {
  std::vector<Registration> pending;
  std::mutex mutex;
  std::unordered_map<std::type_index, ClassInfo> classes;
  std::vector<const ClassInfo*> described;
  // Null for a short name that several classes share.
  std::unordered_map<std::string_view, const ClassInfo*> byName;
};

// Made on first use, so static initialisers can register in whatever order they run, and never
// destroyed, so references to a ClassInfo stay good during shutdown.
Registry& OpenRegistry() {
  static auto& registry = *new Registry;
  return registry;
}

std::string DottedName(const std::type_info& type) {
  std::string name = TypeName(type);
  for (size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
  return name;
}

// A lineage longer than one entry shows that the class is done. The base is completed first: for C
// from B from A, B becomes {A, B} before C becomes {A, B, C}.
void Inherit(ClassInfo& info) {
  if (!info.base || info.lineage.size() > 1) return;
  Inherit(const_cast<ClassInfo&>(*info.base));
  const auto prepend = [](auto& own, const auto& inherited) {
    own.insert(own.begin(), inherited.begin(), inherited.end());
  };
  prepend(info.lineage, info.base->lineage);
  prepend(info.storedFields, info.base->storedFields);
  prepend(info.messages, info.base->messages);
}

void IndexNames(Registry& registry) {
  std::ranges::sort(registry.described, {}, &ClassInfo::FullName);
  for (const ClassInfo* info : registry.described) {
    if (const auto [entry, isNew] = registry.byName.emplace(info->name, info); !isNew)
      entry->second = nullptr;
  }
  // A second pass, so that a full name wins over an equal short name or the null left by a shared
  // one.
  for (const ClassInfo* info : registry.described) registry.byName[info->FullName()] = info;
}

Registry& DescribeAll() {
  Registry& registry = OpenRegistry();
  std::ranges::stable_sort(registry.pending, {}, &Registration::isExtension);
  for (const Registration& registration : registry.pending) {
    ClassInfo& info = ClassUnderConstruction(*registration.type);
    registration.describe(info);
    // A class with extensions comes up several times but is listed once.
    if (!std::exchange(info.isDescribed, true)) registry.described.push_back(&info);
  }
  for (auto& [type, info] : registry.classes) Inherit(info);
  IndexNames(registry);
  return registry;
}

// Describe functions run inside this initialisation and must not call ClassOf or FindClass, which
// would enter it again; ClassUnderConstruction is there for them.
Registry& FinishedRegistry() {
  static Registry& registry = DescribeAll();
  return registry;
}

}  // namespace

bool RegisterClass(const std::type_info& type, void (*describe)(ClassInfo&), bool isExtension) {
  OpenRegistry().pending.push_back({&type, describe, isExtension});
  return true;
}

ClassInfo& ClassUnderConstruction(const std::type_info& type) {
  const auto [entry, isNew] = OpenRegistry().classes.try_emplace(type);
  ClassInfo& info = entry->second;
  if (isNew) {
    info.name = ShortTypeName(type);
    info.qualifiedName = DottedName(type);
    info.lineage = {&info};
  }
  return info;
}

const ClassInfo& ClassOf(const std::type_info& type) {
  // A type that was never registered gets its bare entry here, even after the registry is
  // finished, so the map can still grow. The name index no longer changes, and FindClass reads it
  // without the lock.
  const std::lock_guard lock(FinishedRegistry().mutex);
  return ClassUnderConstruction(type);
}

const ClassInfo* FindClass(std::string_view name) {
  const auto& byName = FinishedRegistry().byName;
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

const std::vector<const ClassInfo*>& AllClasses() { return FinishedRegistry().described; }

}  // namespace Engine
