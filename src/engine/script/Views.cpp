/*
 * Lets scripts read and change C++ containers in place through View userdata. A view pairs the
 * container with a ViewType, whose function pointers do the work on its elements, while the
 * functions here check the arguments and put key and value where those pointers expect them.
 * Operations start by making a Self, which finds the view and refuses one whose owning object is
 * gone. Their errors pass through NamingField, which adds the field's name, and then ForScript.
 * OpenViews makes the metatable that views share, so it must run before the first PushView.
 */
#include "engine/base/ScopeExit.h"
#include "engine/script/Runtime.h"
#include "engine/script/ScriptClass.h"
#include "engine/script/Stack.h"

namespace Engine::Script {
namespace {

constexpr char kViewSignature = 0;

struct View {
  const void* signature;
  const ViewType* type;
  // Shares the ownership of a plain owner.
  std::shared_ptr<void> container;
  // Empty when no engine object owns the container. A handle that is present but null means that
  // the owner was destroyed.
  std::optional<Handle<Object>> owningObject;
  // The member that shows it, which its errors name; null for a container that a function returned.
  const ScriptFunction* field = nullptr;
};

// The size is compared before the signature is read, so a smaller userdata of another kind is not
// read past its end.
View* ToView(lua_State* L, int index) {
  auto* view = static_cast<View*>(lua_touserdata(L, index));
  if (!view || lua_objlen(L, index) != sizeof(View) || view->signature != &kViewSignature) return nullptr;
  return view;
}

// A view does not keep an engine object alive, so the handle is tested before the pointer is given
// out.
void* LiveContainer(const View& view) {
  if (view.owningObject && !*view.owningObject) ThrowNull("the object that this container belongs to");
  return view.container.get();
}

// Made afresh for each operation, since the owner may be destroyed between two calls. With
// `list.Add(5)` the 5 is argument 1 and no view, hence the hint about ':'.
struct Self {
  explicit Self(lua_State* L) : Self(Require(ToView(L, 1), "the container (call its methods with ':')")) {}
  explicit Self(const View& view) : type(*view.type), container(LiveContainer(view)) {}
  size_t Size() const { return type.size(container); }

  const ViewType& type;
  void* container;
};

int Add(lua_State* L) {
  const Self self(L);
  // Fixes the value at 2, nil if it was left out, so that the key pushed next lands at 3. For a
  // list of 3 elements that key is 4, which appends.
  lua_settop(L, 2);
  lua_pushnumber(L, static_cast<double>(self.Size() + 1));
  self.type.set(L, self.container, 3, 2);
  return 0;
}

// Serves as RemoveAt for lists, as Remove for events, and for a map key that is assigned nil.
int Remove(lua_State* L) {
  const Self self(L);
  self.type.remove(L, self.container, 2);
  return 0;
}

int Clear(lua_State* L) {
  const Self self(L);
  self.type.clear(self.container);
  return 0;
}

int Length(lua_State* L) {
  lua_pushnumber(L, static_cast<double>(Self(L).Size()));
  return 1;
}

// Upvalues: the methods of lists, and those of events. A map has none, since any name can be a key.
int Index(lua_State* L) {
  const Self self(L);
  const bool isList = self.type.kind == ViewType::Kind::List;
  if (self.type.kind == ViewType::Kind::Map) {
    self.type.get(L, self.container, 2);
  } else if (isList && lua_type(L, 2) == LUA_TNUMBER) {
    const double place = lua_tonumber(L, 2);
    // With 3 elements, 0 and 4 give nil instead of an error, and so does NaN. A fraction such as
    // 1.5 passes and is left to the type's `get`.
    place >= 1 && place <= static_cast<double>(self.Size()) ? self.type.get(L, self.container, 2)
                                                            : lua_pushnil(L);
  } else {
    lua_pushvalue(L, 2);
    lua_rawget(L, lua_upvalueindex(isList ? 1 : 2));
    // An unknown name raises an error, so a misspelt method does not pass for nil.
    if (lua_isnil(L, -1)) {
      throw KeyNotFoundError(isList ? "a list has indexes, Add, RemoveAt and Clear"
                                    : "an event has Add, Remove and Clear");
    }
  }
  return 1;
}

int NewIndex(lua_State* L) {
  const Self self(L);
  if (self.type.kind == ViewType::Kind::Event) throw InvalidOperationError("use Add and Remove on an event");
  // The key is already at 2, where Remove reads it.
  if (self.type.kind == ViewType::Kind::Map && lua_isnil(L, 3)) return Remove(L);
  self.type.set(L, self.container, 2, 3);
  return 0;
}

// For pairs: the keys of a map, true for a list, and nothing for any other value.
int KeysOf(lua_State* L) {
  const View* view = ToView(L, 1);
  if (!view || view->type->kind == ViewType::Kind::Event) return 0;
  view->type->pushKeys ? view->type->pushKeys(L, LiveContainer(*view)) : lua_pushboolean(L, true);
  return 1;
}

int Collect(lua_State* L) {
  if (View* view = ToView(L, 1)) {
    // Dropping the container may run destructors, so the running state is set first. The
    // assignment also clears the signature, after which ToView gives null.
    const ScopedValue running(gRuntime.running, L);
    *view = {};
  }
  return 0;
}

// Puts "Class.field" into the error. A ScriptError is left as it is.
[[gnu::cold, gnu::noinline]] void NameField(lua_State* L, Error& error) {
  const View* view = ToView(L, 1);
  if (view && view->field && !dynamic_cast<const ScriptError*>(&error))
    error.NameSubject(Concat(view->field->owner->name, '.', view->field->name));
}

// Runs a view's operation, and names the field in front of what it raises.
template <lua_CFunction Body>
int NamingField(lua_State* L) {
  try {
    return Body(L);
  } catch (Error& error) {
    NameField(L, error);
    // Rethrows the same object, so its type survives and the name goes with it.
    throw;
  }
}

// The upvalues must lie on top, right above the table; making the closure pops them, which brings
// the table to -2.
void SetFunction(lua_State* L, const char* name, lua_CFunction function, int upvalues = 0) {
  lua_pushcclosure(L, function, upvalues);
  lua_setfield(L, -2, name);
}

void PushMethods(lua_State* L, const char* removeName) {
  lua_newtable(L);
  SetFunction(L, "Add", ForScript<NamingField<Add>>);
  SetFunction(L, removeName, ForScript<NamingField<Remove>>);
  SetFunction(L, "Clear", ForScript<NamingField<Clear>>);
}

View& PushNewView(lua_State* L, const ViewType& type, std::shared_ptr<void> container) {
  auto* view = new (lua_newuserdata(L, sizeof(View))) View{&kViewSignature, &type, std::move(container)};
  lua_rawgeti(L, LUA_REGISTRYINDEX, gRuntime.viewMetatable);
  lua_setmetatable(L, -2);
  return *view;
}

}  // namespace

void OpenViews(lua_State* L) {
  lua_newtable(L);
  // The order matters: the two method tables stay on the stack and become upvalues 1 and 2 of
  // __index, for lists and events.
  PushMethods(L, "RemoveAt");
  PushMethods(L, "Remove");
  SetFunction(L, "__index", ForScript<NamingField<Index>>, 2);
  SetFunction(L, "__newindex", ForScript<NamingField<NewIndex>>);
  SetFunction(L, "__len", ForScript<NamingField<Length>>);
  SetFunction(L, "__gc", Collect);
  lua_pushliteral(L, "view");
  lua_setfield(L, -2, "__metatable");
  gRuntime.viewMetatable = luaL_ref(L, LUA_REGISTRYINDEX);

  const Frame frame(L);
  PushFromPrelude(L, "iterateViews");
  lua_pushcfunction(L, ForScript<NamingField<KeysOf>>);
  frame.Call(1, 0);
}

void PushView(lua_State* L, const ViewType& type, void* container, const Box* owner,
              const ScriptFunction* field) {
  // The shared_ptr points at the container but shares the ownership of the owner's record. Without
  // a record it owns nothing, and the handle set below guards an engine object's container.
  View& view = PushNewView(L, type, {owner ? owner->record : nullptr, container});
  if (owner && !owner->record) view.owningObject = owner->object;
  view.field = field;
}

void PushView(lua_State* L, const ViewType& type, std::shared_ptr<void> container) {
  container ? void(PushNewView(L, type, std::move(container))) : lua_pushnil(L);
}

// The container type must be the very same. A destroyed owner throws here instead of giving null.
std::shared_ptr<void> ToViewed(lua_State* L, int index, const std::type_info& container) {
  const View* view = ToView(L, index);
  return view && view->type->container == container && LiveContainer(*view) ? view->container : nullptr;
}

// For 3 elements the key 3 gives place 2, and 4 is a RangeError. An empty list gets its own
// message, since "from 1 to 0" would make no sense.
size_t ListIndex(lua_State* L, int key, size_t count) {
  int64_t place;
  if (ToInteger(L, key, {1, count}, place)) return place - 1;
  if (count == 0) throw RangeError(Concat("the list is empty, so it has no index ", DescribeValue(L, key)));
  throw RangeError(Concat("the index must be from 1 to ", count, ", got ", DescribeValue(L, key)));
}

}  // namespace Engine::Script
