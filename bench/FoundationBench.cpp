/*
 * Measures what the engine's script binding, frame loop, JSON reader and templates cost. Calls
 * from Lua are timed twice: through the bindings that Describe registers, and through C functions
 * written by hand on the plain Lua API, with the same script statement on both sides. A call into
 * Lua is paired in the same way. The idle frame is compared with one that has no idle objects, and
 * JSON with a bare simdjson parse. A session is made first in the cases that use Lua or scene
 * objects, as both depend on it.
 */
#include <simdjson.h>

#include "Support.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"
#include "engine/script/Class.h"

namespace {

using namespace Engine;

// The component that the script calls act on. It has no OnUpdate of its own, so IdleFrame can use
// it as an object with nothing to do in a frame, while Spinner adds the update.
struct Dial : Component {
  void Turn(float by) { angle += by; }
  void Aim(Vector3 at) { aim = at; }
  static void Describe(Class<Dial, Component>& c) {
    c.Field<&Dial::angle>("angle");
    c.Field<&Dial::target>("target");
    c.Method<&Dial::Turn>("Turn");
    c.Method<&Dial::Aim>("Aim");
  }
  float angle = 0;
  Vector3 aim;
  Handle<Transform> target;
};
ENGINE_CLASS(Dial);

struct Spinner : Dial {
  void OnUpdate() override { Turn(1); }
};
ENGINE_CLASS(Spinner);

void ScriptCallOurs(benchmark::State& state) {
  Bench::Session session;
  // The global is set before TimeLua runs, because the setup text copies it into a local. The
  // timed statement then reads a local and not the table of globals.
  session.Lua().Globals().Set("dial", SceneObject::New()->AddComponent<Dial>());
  session.TimeLua(state, "local dial = dial", "dial:Turn(i)");
}
BENCHMARK(ScriptCallOurs)->Name("ScriptCall/Ours");

// Here the userdata is the float itself, with no handle and no check for a destroyed object, so
// this is about the least that a checked method call can cost. A wrong type in either argument
// raises a Lua error.
int TurnByHand(lua_State* L) {
  *static_cast<float*>(luaL_checkudata(L, 1, "HandWrittenDial")) +=
      static_cast<float>(luaL_checknumber(L, 2));
  return 0;
}

void ScriptCallReference(benchmark::State& state) {
  Bench::Session session;
  // Called for its effect, as the result is dropped, ahead of the frame that supplies L.
  session.Lua();
  const Script::Frame frame;
  lua_State* L = frame.L;
  new (lua_newuserdata(L, sizeof(float))) float();
  luaL_newmetatable(L, "HandWrittenDial");
  // The metatable becomes its own __index, so that dial:Turn finds Turn in it. lua_setfield pops
  // the copy pushed here and leaves the metatable on top for the next field.
  lua_pushvalue(L, -1);
  lua_setfield(L, -2, "__index");
  lua_pushcfunction(L, TurnByHand);
  lua_setfield(L, -2, "Turn");
  lua_setmetatable(L, -2);
  lua_setglobal(L, "dial");
  session.TimeLua(state, "local dial = dial", "dial:Turn(i)");
}
BENCHMARK(ScriptCallReference)->Name("ScriptCall/Reference");

// The twins of bound calls below: a userdata that holds a handle, under a metatable of the class's name.
template <class T>
T& HandWrittenSelf(lua_State* L) {
  // The metatable's name is the same for each T, so this check cannot tell a Handle<Transform>
  // from a Handle<Dial>. The method given to TimeHandWritten must use the same T as the object.
  const auto& self = *static_cast<Handle<T>*>(luaL_checkudata(L, 1, "HandWritten"));
  // luaL_argerror does not return, so the line below is reached with a live object only.
  if (!self) luaL_argerror(L, 1, "the object was destroyed");
  return *self.Get();
}

template <class T>
void TimeHandWritten(benchmark::State& state, Bench::Session& session, Handle<T> object, const char* name,
                     lua_CFunction method, std::string_view setup, std::string_view statement) {
  session.Lua();
  const Script::Frame frame;
  lua_State* L = frame.L;
  // Lua supplies raw memory, so the handle is constructed in place. Lua frees that memory without
  // running a destructor, hence the __gc function below.
  new (lua_newuserdata(L, sizeof(Handle<T>))) Handle<T>(std::move(object));
  luaL_newmetatable(L, "HandWritten");
  lua_pushvalue(L, -1);
  lua_setfield(L, -2, "__index");
  lua_pushcfunction(L, method);
  lua_setfield(L, -2, name);
  lua_pushcfunction(L, [](lua_State* L) {
    static_cast<Handle<T>*>(lua_touserdata(L, 1))->~Handle<T>();
    return 0;
  });
  lua_setfield(L, -2, "__gc");
  lua_setmetatable(L, -2);
  lua_setglobal(L, "object");
  session.TimeLua(state, Concat("local object = object ", setup), statement);
}

constexpr std::string_view kGetter = "object:GetLocalPosition()";

// The bound twin of a hand-written call on a transform.
void TimeOnTransform(benchmark::State& state, std::string_view statement) {
  Bench::Session session;
  session.Lua().Globals().Set("object", SceneObject::New()->GetTransform());
  session.TimeLua(state, "local object = object", statement);
}

// Its hand-written twin.
void TimeByHandOnTransform(benchmark::State& state, const char* name, lua_CFunction method,
                           std::string_view statement) {
  Bench::Session session;
  TimeHandWritten(state, session, SceneObject::New()->GetTransform(), name, method, "", statement);
}

void GetterCallOurs(benchmark::State& state) { TimeOnTransform(state, kGetter); }
BENCHMARK(GetterCallOurs)->Name("GetterCall/Ours");

int GetLocalPositionByHand(lua_State* L) {
  const Vector3 position = HandWrittenSelf<Transform>(L).LocalPosition();
  for (int axis = 0; axis < 3; ++axis) lua_pushnumber(L, position[axis]);
  // Tells Lua how many values on top of the stack are results, so it must match the three pushes.
  return 3;
}

void GetterCallReference(benchmark::State& state) {
  TimeByHandOnTransform(state, "GetLocalPosition", GetLocalPositionByHand, kGetter);
}
BENCHMARK(GetterCallReference)->Name("GetterCall/Reference");

constexpr std::string_view kSetter = "object:SetLocalPosition(i, 0, 0)";

void SetterCallOurs(benchmark::State& state) { TimeOnTransform(state, kSetter); }
BENCHMARK(SetterCallOurs)->Name("SetterCall/Ours");

int SetLocalPositionByHand(lua_State* L) {
  Transform& self = HandWrittenSelf<Transform>(L);
  const Vector3 position(luaL_checknumber(L, 2), luaL_checknumber(L, 3), luaL_checknumber(L, 4));
  self.SetLocalPosition(position);
  return 0;
}

void SetterCallReference(benchmark::State& state) {
  TimeByHandOnTransform(state, "SetLocalPosition", SetLocalPositionByHand, kSetter);
}
BENCHMARK(SetterCallReference)->Name("SetterCall/Reference");

// A vector made by Engine.Vector3.New, as a script's own would be.
constexpr std::string_view kVector = "local at = Engine.Vector3.New(0, 2, 3)";
// One table is used again with a new x, so the time covers reading a vector and not making one.
constexpr std::string_view kAim = "at.x = i; object:Aim(at)";

void VectorArgumentOurs(benchmark::State& state) {
  Bench::Session session;
  session.Lua().Globals().Set("object", SceneObject::New()->AddComponent<Dial>());
  session.TimeLua(state, Concat("local object = object ", kVector), kAim);
}
BENCHMARK(VectorArgumentOurs)->Name("VectorArgument/Ours");

// A point in the plane passes for one in space, as it does for ours.
int AimByHand(lua_State* L) {
  Dial& self = HandWrittenSelf<Dial>(L);
  luaL_checktype(L, 2, LUA_TTABLE);
  Vector3 at;
  for (int axis = 0; axis < 3; ++axis) {
    lua_getfield(L, 2, kVectorFields[axis]);
    const bool isNumber = lua_type(L, -1) == LUA_TNUMBER;
    // x and y must be numbers, while z may be nil. With {x = 1, y = 2} the third turn finds nil,
    // raises no error and leaves at[2] as it was constructed. lua_type is asked because
    // lua_isnumber would also accept a string such as "5".
    if (!isNumber && (axis < 2 || !lua_isnil(L, -1))) luaL_argerror(L, 2, "expected Engine.Vector3");
    if (isNumber) at[axis] = static_cast<float>(lua_tonumber(L, -1));
    // Drops the field just read, so the stack does not grow from axis to axis.
    lua_pop(L, 1);
  }
  self.Aim(at);
  return 0;
}

void VectorArgumentReference(benchmark::State& state) {
  Bench::Session session;
  TimeHandWritten(state, session, SceneObject::New()->AddComponent<Dial>(), "Aim", AimByHand, kVector, kAim);
}
BENCHMARK(VectorArgumentReference)->Name("VectorArgument/Reference");

// Takes three arguments of different types and adds the first two: 1 and 2.5 leave 3.5 in the
// global total.
constexpr std::string_view kHandler = "local a, b, c = ...; total = a + b";

void HostCallOurs(benchmark::State& state) {
  Bench::Session session;
  // Compiled once, outside the loop, so that the call alone is timed.
  const LuaFunction handler = session.Lua().Compile(kHandler);
  const Bench::AllocationCounter allocations(state);
  for (auto _ : state) handler.Call(1, 2.5f, true);
}
BENCHMARK(HostCallOurs)->Name("HostCall/Ours");

void HostCallReference(benchmark::State& state) {
  Bench::Session session;
  const LuaFunction handler = session.Lua().Compile(kHandler);
  const Script::Frame frame;
  lua_State* L = frame.L;
  handler.Push(L);
  // Pops the function and keeps it in the registry under a number. lua_pcall consumes the function
  // together with its arguments, so each turn has to fetch it again.
  const int slot = luaL_ref(L, LUA_REGISTRYINDEX);
  for (auto _ : state) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot);
    lua_pushinteger(L, 1);
    lua_pushnumber(L, 2.5);
    lua_pushboolean(L, true);
    lua_pcall(L, 3, 0, 0);
  }
}
BENCHMARK(HostCallReference)->Name("HostCall/Reference");

// Both cases have 100 spinners. With 100,000 idle objects, 1,000 dials follow each spinner; with 0
// there are none, so the difference between the two is the price of objects that do nothing.
void IdleFrame(benchmark::State& state, int idleObjects) {
  const Bench::Session session;
  for (int i = 0; i < 100; ++i) {
    SceneObject::New()->AddComponent<Spinner>();
    for (int k = 0; k < idleObjects / 100; ++k) SceneObject::New()->AddComponent<Dial>();
  }
  // An untimed frame takes in the new objects before allocations are counted.
  Frame::Run();
  const Bench::AllocationCounter allocations(state);
  for (auto _ : state) Frame::Run();
}
BENCHMARK_CAPTURE(IdleFrame, Ours, 100'000);
BENCHMARK_CAPTURE(IdleFrame, Reference, 0);

struct Placement {
  static void Describe(Class<Placement>& c) {
    c.Field<&Placement::position>("Position");
    c.Field<&Placement::scale>("Scale");
    c.Field<&Placement::area>("Rect");
  }
  Vector3 position, scale;
  Rect area;
};
ENGINE_CLASS(Placement);

// RecordsText fills this and Placement by position, so the order of the members matters there: id,
// name, placement, levels. The names given in Describe are separate from the members' names, as
// with Lods for levels.
struct Record {
  static void Describe(Class<Record>& c) {
    c.Field<&Record::id>("Eid");
    c.Field<&Record::name>("Name");
    c.Field<&Record::placement>("Placement");
    c.Field<&Record::levels>("Lods");
  }
  int id = 0;
  std::string name;
  Placement placement;
  std::vector<int> levels;
};
ENGINE_CLASS(Record);

std::string RecordsText() {
  std::vector<Record> records(500);
  for (int i = 0; i < 500; ++i) {
    // Multiples of 1.37 give the text fractions with several digits, where whole numbers would be
    // quicker to parse.
    const float x = 1.37f * static_cast<float>(i);
    records[i] = {100'000 + i,
                  Concat("tree_pine_", i),
                  {{x, 0.25f, x / 3}, Vector3(1.125f), {x, x / 7, 2.5f, 3.75f}},
                  {0, 1, 2}};
  }
  return ToJson(records);
}

void JsonRecordsOurs(benchmark::State& state) {
  const std::string text = RecordsText();
  for (auto _ : state) benchmark::DoNotOptimize(FromJson<std::vector<Record>>(text));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(JsonRecordsOurs)->Name("JsonRecords/Ours");

void JsonRecordsReference(benchmark::State& state) {
  // simdjson may read a little past the end of its input, which the padding allows for.
  const simdjson::padded_string text(RecordsText());
  // One parser serves all turns and keeps its buffers. It stops at simdjson's own document and
  // fills no Record, so it marks a floor for the typed reader.
  simdjson::dom::parser parser;
  for (auto _ : state) benchmark::DoNotOptimize(parser.parse(text));
}
BENCHMARK(JsonRecordsReference)->Name("JsonRecords/Reference");

void TemplateCopy(benchmark::State& state) {
  const Bench::Session session;
  const std::string components = R"("components": [{"$type": "Dial", "angle": 3, "target": "Part"}])";
  std::string children;
  // Nine children and the root make ten objects a copy, each with a Dial whose target is given by
  // name. The comma goes before each child but the first.
  for (int i = 0; i < 9; ++i) children += Concat(i ? "," : "", R"({"name": "Part", )", components, '}');
  const auto original =
      Template::Parse(Concat('{', components, R"(, "children": [)", children, "]}"), "bench");

  int copies = 0;
  for (auto _ : state) {
    Destroy(Template::Instantiate(*original));
    // After each hundred copies a frame runs with the clock stopped. Pausing at each copy would
    // let the cost of the timer calls themselves weigh on the result.
    if (++copies % 100 != 0) continue;
    state.PauseTiming();
    Frame::Run();
    state.ResumeTiming();
  }
}
BENCHMARK(TemplateCopy);

}  // namespace
