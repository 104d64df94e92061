/*
 * Collects what class descriptions declare into each type's ScriptClass, from which the binder
 * builds Lua functions. Functions of one name share an entry and gather overloads there. A setter
 * joins the property added last, so it must directly follow its getter.
 */
#include "engine/script/Class.h"

namespace Engine {

ScriptClass& ScriptClassOf(const ClassInfo& type) {
  if (!type.script) const_cast<ClassInfo&>(type).script = new ScriptClass;
  return *type.script;
}

void MembersBase::Publish(std::string_view path) {
  mInfo.path = path;
  // "Engine.Bytes" gives "Bytes". Without a dot, npos + 1 wraps to 0 and the whole path is the
  // name.
  mInfo.name = path.substr(path.rfind('.') + 1);
}

void MembersBase::RawMethod(std::string_view name, lua_CFunction function) {
  AddFunction(mInfo, name, Script::Signature<void, LuaValue, Rest<LuaValue>>::Of(function), {});
}

void MembersBase::AddFunction(const ClassInfo& type, std::string_view name, ScriptOverload overload,
                              DefaultValues defaults) {
  std::deque<ScriptFunction>& functions = ScriptClassOf(type).functions;
  const auto found = std::ranges::find(functions, name, &ScriptFunction::name);
  // Growing a deque at its end leaves its elements in place; SetFunction gives Lua pointers to
  // them.
  ScriptFunction& function =
      found != functions.end() ? *found : functions.emplace_back(ScriptFunction{&type, name});
  overload.defaults = std::move(defaults);
  function.overloads.push_back(std::move(overload));
}

void MembersBase::AddProperty(std::string_view name, ScriptOverload get, bool isStatic) {
  // A setter without overloads marks the property read-only: PushMembers skips it.
  ScriptClassOf(mInfo).properties.push_back(
      {{&mInfo, name, {std::move(get)}, true}, {&mInfo, name, {}, true}, isStatic});
}

void MembersBase::AddSetter(ScriptOverload set) {
  ScriptClassOf(mInfo).properties.back().set.overloads = {std::move(set)};
}

// A constant's getter returns its argument, which is never given and has the value as its default.
void MembersBase::AddConstant(std::string_view name, ScriptOverload identity, DefaultValues value) {
  identity.invoke = [](lua_State*) { return 1; };
  // Signature::Of sets this when the value's type is the described class itself, but a constant
  // has no self.
  identity.hasSelf = false;
  identity.defaults = std::move(value);
  AddProperty(name, std::move(identity), true);
}

}  // namespace Engine
