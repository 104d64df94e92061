#pragma once

#include "engine/reflect/Json.h"
#include "engine/script/Convert.h"
#include "engine/script/ScriptClass.h"

// One description serves scripts, templates, copying and JSON. A class declares
//   static void Describe(Engine::Class<XLantern, Engine::Component>& c);
// and its .cpp file, the only one that includes this header, ends with
//
//   void XLantern::Describe(Engine::Class<XLantern, Engine::Component>& c) {
//     c.Publish("XFrameWork.XLantern");
//     c.Field<&XLantern::radius>("radius");
//     c.Field<&XLantern::mFlicker>("mFlicker", Engine::Stored);
//     c.Property<&XLantern::IsLit, &XLantern::SetLit>("lit");
//     c.Method<&XLantern::Dim>("Dim", Engine::Defaults(0.5f));
//   }
//   ENGINE_CLASS(XLantern);
//
// Every class derived from Object needs the ENGINE_CLASS line; Describe may be left out when it adds nothing.
// Parameters: `T&` for an object that must be there; Handle<T>, shared_ptr<T> and optional<T> take nil too;
// a non-const container reference is filled in place; `const ClassInfo&` takes a class; LuaValue takes
// anything. A tuple or a pair is returned as several results.
#define ENGINE_CLASS(Type) ENGINE_CLASS_WITH(Type, &Type::Describe)

// For a type that cannot have a Describe member.
#define ENGINE_CLASS_WITH(Type, describe)                                                              \
  static const bool ENGINE_UNIQUE_NAME(gClass) = ::Engine::RegisterClass(                              \
      typeid(Type), [](::Engine::ClassInfo& info) { ::Engine::RunDescription<Type>(info, describe); }, \
      false)

// Adds members from another file or a higher folder: `describe` takes an Engine::Members<Type>&.
#define ENGINE_EXTEND(Type, describe)                                     \
  static const bool ENGINE_UNIQUE_NAME(gClass) = ::Engine::RegisterClass( \
      typeid(Type), [](::Engine::ClassInfo& info) { ::Engine::RunExtension<Type>(info, describe); }, true)

namespace Engine {

// Who sees a field. Without any of these, it is both stored and scripted; a static one is only scripted.
enum FieldUse : unsigned { kStored = 1, kReadable = 2, kWritable = 4 };

template <unsigned Use>
struct FieldFlags {
  template <unsigned Other>
  constexpr FieldFlags<Use | Other> operator|(FieldFlags<Other>) const {
    return {};
  }
};

// Kept in templates and JSON, and copied with the object.
inline constexpr FieldFlags<kStored> Stored;
// Read and written by scripts. A container or an Event reads as a live view.
inline constexpr FieldFlags<kReadable | kWritable> Scripted;
// Read by scripts; a container is copied. It can be combined: `Stored | ReadOnly`.
inline constexpr FieldFlags<kReadable> ReadOnly;

// The values of the last parameters, for arguments that are missing or nil.
using DefaultValues = std::vector<std::function<void(lua_State*)>>;

template <class... Values>
DefaultValues Defaults(Values... values) {
  return {[values](lua_State* L) { Script::Push(L, values); }...};
}

// Picks one of several overloads: `Overload<float, int>(&XLantern::Dim)`.
template <class... Params>
struct OverloadPicker {
  template <class R, class T>
  constexpr auto operator()(R (T::*method)(Params...)) const {
    return method;
  }
  template <class R, class T>
  constexpr auto operator()(R (T::*method)(Params...) const) const {
    return method;
  }
  template <class R>
  constexpr auto operator()(R (*function)(Params...)) const {
    return function;
  }
};

template <class... Params>
inline constexpr OverloadPicker<Params...> Overload;

namespace Script {

template <class T>
inline constexpr ScriptType kTypeOf{&Convert<T>::Name, &Convert<T>::Match};

template <class Method>
struct MemberOwnerOf;
template <class R, class T, class... Params>
struct MemberOwnerOf<R (T::*)(Params...)> {
  using Type = T;
};
template <class R, class T, class... Params>
struct MemberOwnerOf<R (T::*)(Params...) const> {
  using Type = const T;
};
template <class Method>
using MemberOwner = typename MemberOwnerOf<Method>::Type;

// A way to call F: `Self` is the described class, which stands in for the class of an inherited member.
template <class Self, class R, class... Params>
struct Signature {
  static constexpr std::array<const ScriptType*, sizeof...(Params)> kParameters{
      &kTypeOf<std::remove_cvref_t<Params>>...};
  using First = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Params..., void>>>;
  static constexpr size_t kCount = sizeof...(Params);

  template <auto F>
  static int Invoke(lua_State* L) {
    if constexpr (std::is_member_function_pointer_v<decltype(F)>) {
      // Through the member's own class: optimising, g++ 12 takes the call of an inherited member on the
      // derived class for type punning.
      constexpr auto call = [](Self& self, auto&&... args) -> R {
        MemberOwner<decltype(F)>& owner = self;
        return (owner.*F)(std::forward<decltype(args)>(args)...);
      };
      return CallFromStack<R, Params...>(L, call, std::index_sequence_for<Params...>());
    } else {
      return CallFromStack<R, Params...>(L, F, std::index_sequence_for<Params...>());
    }
  }

  static ScriptOverload Of(lua_CFunction invoke) {
    return {invoke,
            nullptr,
            kParameters,
            &Results<std::remove_cvref_t<R>>::Name,
            std::is_same_v<First, Self>,
            (kIsInstanceOf<std::remove_cvref_t<Params>, Rest> || ...)};
  }
  template <lua_CFunction Invoke>
  static ScriptOverload Of() {
    ScriptOverload overload = Of(Invoke);
    overload.exact = &CallExactly<Invoke, kCount>;
    return overload;
  }
};

template <class Self, class R, class T, class... Params>
Signature<Self, R, Self&, Params...> SignatureOf(R (T::*)(Params...));
template <class Self, class R, class T, class... Params>
Signature<Self, R, Self&, Params...> SignatureOf(R (T::*)(Params...) const);
template <class Self, class R, class... Params>
Signature<Self, R, Params...> SignatureOf(R (*)(Params...));
template <class Self, class Lambda>
requires std::is_class_v<Lambda>
auto SignatureOf(Lambda lambda) -> decltype(SignatureOf<Self>(+lambda));

template <class Self, auto F>
ScriptOverload OverloadOf() {
  using Call = decltype(SignatureOf<Self>(F));
  return Call::template Of<&Call::template Invoke<F>>();
}

template <class T, class... Args>
std::shared_ptr<T> Construct(Args... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

template <class Self, auto F>
struct FieldAccess {
  static constexpr bool kIsStatic = !std::is_member_object_pointer_v<decltype(F)>;

  static auto& Find(lua_State* L) {
    if constexpr (kIsStatic) {
      return *F;
    } else {
      return Convert<Self>::Read(L, 1).*F;
    }
  }
  using Type = std::remove_cvref_t<decltype(Find(nullptr))>;

  template <class R, class... Value>
  using Accessor =
      std::conditional_t<kIsStatic, Signature<Self, R, Value...>, Signature<Self, R, Self&, Value...>>;

  static int Get(lua_State* L) { return Results<Type>::Push(L, std::as_const(Find(L))); }
  static int GetView(lua_State* L) {
    Type& container = Find(L);
    PushView(L, ViewOf<Type>::Type(), &container, kIsStatic ? nullptr : ToBox(L, 1), &RunningMember(L));
    return 1;
  }
  static int Set(lua_State* L) {
    Type& field = Find(L);
    field = Type(Read<Type>(L, kIsStatic ? 1 : 2));
    return 0;
  }
};

template <class T>
T MessageArgument(const std::any& argument) {
  if (const T* value = std::any_cast<T>(&argument)) return *value;
  if (argument.has_value()) throw TypeError("the message's argument is not what its receiver takes");
  return T();
}

template <class T, class R, class... Params>
void Deliver(T& receiver, R (T::*method)(Params...), [[maybe_unused]] const std::any& argument) {
  (receiver.*method)(MessageArgument<std::remove_cvref_t<Params>>(argument)...);
}

}  // namespace Script

// The part of a description that needs no templates. Names must be string literals.
class MembersBase {
 public:
  explicit MembersBase(ClassInfo& info) : mInfo(info) {}

  // Gives the class a table at that path. Scripts can use the instances of a class that has none.
  void Publish(std::string_view path);
  // A function that reads the Lua stack itself. It throws, and raises no Lua error.
  void RawMethod(std::string_view name, lua_CFunction function);

 protected:
  static void AddFunction(const ClassInfo& type, std::string_view name, ScriptOverload overload,
                          DefaultValues defaults);
  void AddProperty(std::string_view name, ScriptOverload get, bool isStatic);
  // To the property that was added last.
  void AddSetter(ScriptOverload set);
  void AddConstant(std::string_view name, ScriptOverload identity, DefaultValues value);

  ClassInfo& mInfo;
};

template <class T>
class Members : public MembersBase {
 public:
  using MembersBase::MembersBase;
  using MembersBase::RawMethod;

  // The same, shown in the reference as the function type `Shown` with its parameters' names, such as
  // `bool(LuaValue object)`; the arguments that scripts pass are still the function's to read.
  template <class Shown>
  void RawMethod(std::string_view name, lua_CFunction function,
                 std::source_location at = std::source_location::current()) {
    static const ScriptOverload shown = [at] {
      ScriptOverload overload = decltype(Script::SignatureOf<T>(static_cast<Shown*>(nullptr)))::Of(nullptr);
      overload.declaredAt = at;
      return overload;
    }();
    RawMethod(name, function);
    ScriptFunction& added = *std::ranges::find(ScriptClassOf(mInfo).functions, name, &ScriptFunction::name);
    added.overloads.back().shown = &shown;
  }

  // A member function, a static or free function, or `[](T& self, ...) {...}`. Repeating a name adds an
  // overload. A name such as "__call", "__len" or "__tostring" is the instances' metamethod.
  template <auto F>
  void Method(std::string_view name, DefaultValues defaults = {},
              std::source_location at = std::source_location::current()) {
    ScriptOverload overload = Script::OverloadOf<T, F>();
    overload.declaredAt = at;
    AddFunction(mInfo, name, std::move(overload), std::move(defaults));
  }

  // A static function that is also a method of the class that its first parameter, a reference, names.
  template <auto F>
  void Extension(std::string_view name, DefaultValues defaults = {},
                 std::source_location at = std::source_location::current()) {
    using Target = typename decltype(Script::SignatureOf<T>(F))::First;
    ScriptOverload overload = Script::OverloadOf<T, F>();
    overload.declaredAt = at;
    AddFunction(mInfo, name, overload, defaults);
    overload.hasSelf = true;
    AddFunction(ClassUnderConstruction(typeid(Target)), name, overload, std::move(defaults));
  }

  // `New`, for a plain class.
  template <class... Args>
  void Constructor(DefaultValues defaults = {}, std::source_location at = std::source_location::current()) {
    Method<&Script::Construct<T, Args...>>("New", std::move(defaults), at);
  }

  // Static when the getter takes nothing. Scripted only: what must be stored too is also a `Stored` field.
  template <auto Get, auto Set = nullptr>
  void Property(std::string_view name, std::source_location at = std::source_location::current()) {
    ScriptOverload get = Script::OverloadOf<T, Get>();
    get.declaredAt = at;
    AddProperty(name, std::move(get), decltype(Script::SignatureOf<T>(Get))::kCount == 0);
    if constexpr (!std::is_null_pointer_v<decltype(Set)>) AddSetter(Script::OverloadOf<T, Set>());
  }

  // A data member, or a static variable.
  template <auto F, unsigned Use = kStored | kReadable | kWritable>
  void Field(std::string_view name, FieldFlags<Use> = {},
             std::source_location at = std::source_location::current()) {
    if constexpr (Use & kStored && std::is_member_object_pointer_v<decltype(F)>) {
      using Type = std::remove_cvref_t<decltype(std::declval<T&>().*F)>;
      constexpr auto locate = [](void* instance) -> void* { return &(static_cast<T*>(instance)->*F); };
      mInfo.storedFields.push_back({name, &mInfo, locate, &kCodecOf<Type>, &Script::Convert<Type>::Name});
    }
    if constexpr ((Use & kReadable) != 0) {
      using Access = Script::FieldAccess<T, F>;
      using Type = typename Access::Type;
      using Getter = typename Access::template Accessor<Type>;
      ScriptOverload get;
      if constexpr (Script::Viewable<Type> && (Use & kWritable) != 0) {
        get = Getter::template Of<&Access::GetView>();
      } else {
        get = Getter::template Of<&Access::Get>();
      }
      get.declaredAt = at;
      AddProperty(name, std::move(get), Access::kIsStatic);
      if constexpr ((Use & kWritable) != 0)
        AddSetter(Access::template Accessor<void, Type>::template Of<&Access::Set>());
    }
  }

  template <class Value>
  void Constant(std::string_view name, Value value) {
    using Type = std::conditional_t<std::is_convertible_v<Value, std::string_view>, std::string_view, Value>;
    AddConstant(name, Script::Signature<T, Type, Type>::Of(nullptr), Defaults(std::move(value)));
  }

  // A method of a component, with one parameter or none, that SendMessage can call.
  template <auto F>
  void Message(std::string_view name) {
    mInfo.messages.push_back({name, [](Object& receiver, const std::any& argument) {
                                Script::Deliver(static_cast<T&>(receiver), F, argument);
                              }});
  }
};

template <class T, class Base>
class Class : public Members<T> {
 public:
  explicit Class(ClassInfo& info) : Members<T>(info) {
    if constexpr (!std::is_void_v<Base>) {
      info.base = &ClassUnderConstruction(typeid(Base));
      info.toBase = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
    }
    if constexpr (EngineObject<T> && std::is_default_constructible_v<T>) {
      info.createObject = []() -> Object* { return new T; };
    } else if constexpr (std::is_polymorphic_v<T> && std::is_default_constructible_v<T>) {
      info.createRecord = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    if constexpr (requires { T::template StepsOf<T>(); }) info.steps = T::template StepsOf<T>();
  }
};

// A class that only inherits a Describe becomes a child of the class that declared it.
template <class T, class Described, class Base>
void RunDescription(ClassInfo& info, [[maybe_unused]] void (*describe)(Class<Described, Base>&)) {
  if constexpr (std::is_same_v<T, Described>) {
    Class<T, Base> description(info);
    describe(description);
  } else {
    Class<T, Described> description(info);
  }
}

template <class T>
void RunExtension(ClassInfo& info, void (*describe)(Members<T>&)) {
  Members<T> members(info);
  describe(members);
}

}  // namespace Engine
