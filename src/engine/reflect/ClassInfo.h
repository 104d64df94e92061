#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

class Object;
struct ClassInfo;
struct Codec;
struct ScriptClass;

// Builds a class's description; see engine/script/Class.h.
template <class T, class Base = void>
class Class;
template <class T>
class Members;

struct StoredField {
  // The field inside an instance of `type`, which is the declaring class or one derived from it.
  void* In(const ClassInfo& type, void* instance) const;

  std::string_view name;
  const ClassInfo* declaringClass;
  void* (*locate)(void* instance);
  const Codec* codec;
  // In the notation of Lua annotations, for the reference's list of what templates hold.
  std::string (*typeName)() = nullptr;
};

// A method that SceneObject::SendMessage can call by its name.
struct MessageMethod {
  std::string_view name;
  void (*call)(Object& receiver, const std::any& argument);
};

// All that is known about a class at run time. A `void*` instance points at exactly this class.
struct ClassInfo {
  bool IsA(const ClassInfo& other) const {
    const size_t depth = other.lineage.size() - 1;
    return depth < lineage.size() && lineage[depth] == &other;
  }
  // The instance as one of its base classes.
  void* Upcast(void* instance, const ClassInfo& ancestor) const {
    for (const ClassInfo* at = this; at != &ancestor; at = at->base) instance = at->toBase(instance);
    return instance;
  }
  // Where scripts find it, or else its C++ name with dots.
  const std::string& FullName() const { return path.empty() ? qualifiedName : path; }

  std::string name;
  std::string qualifiedName;
  // Empty unless the class is published.
  std::string path;
  // False for a class that is only handed around.
  bool isDescribed = false;

  const ClassInfo* base = nullptr;
  void* (*toBase)(void* instance) = nullptr;
  // From the root class down to this one.
  std::vector<const ClassInfo*> lineage;

  // One of them is set for a class that can be made without arguments.
  Object* (*createObject)() = nullptr;
  std::shared_ptr<void> (*createRecord)() = nullptr;
  // Of a component: the frame steps that it overrides.
  unsigned steps = 0;

  // Both include what is inherited, base first.
  std::vector<StoredField> storedFields;
  std::vector<MessageMethod> messages;
  ScriptClass* script = nullptr;
};

inline void* StoredField::In(const ClassInfo& type, void* instance) const {
  return locate(type.Upcast(instance, *declaringClass));
}

// Not for static initialisers: the first call closes the registration.
const ClassInfo& ClassOf(const std::type_info& type);

template <class T>
const ClassInfo& ClassOf() {
  static const ClassInfo& info = ClassOf(typeid(T));
  return info;
}

// By FullName, or by the name alone where only one class has it. Null when there is none.
const ClassInfo* FindClass(std::string_view name);
// The described classes, by FullName.
const std::vector<const ClassInfo*>& AllClasses();

// For ENGINE_CLASS and ENGINE_EXTEND. Extensions run after all the descriptions.
bool RegisterClass(const std::type_info& type, void (*describe)(ClassInfo&), bool isExtension);
ClassInfo& ClassUnderConstruction(const std::type_info& type);

}  // namespace Engine
