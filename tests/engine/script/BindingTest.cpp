/*
 * Registers small C++ types with the script binding and then drives them with short Lua snippets.
 * A type's Describe lists what scripts may reach, and the fixture spawns a lamp and exposes it as
 * the Lua global `lamp`, so a snippet and the C++ side of a test work on the same object. Eval
 * gives a snippet's results as text joined by spaces; ErrorOf gives the message of the error it
 * raised. Snippets within one test share the lamp, so their order matters. Later tests destroy the
 * object or close the Lua state and check what the leftovers do.
 */
#include "engine/base/OrderedMap.h"
#include "engine/script/Class.h"
#include "engine/script/ScriptSource.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The virtual destructor makes the type polymorphic, which lets a Fuel pointer reveal at run time
// that it holds an Oil.
struct Fuel {
  explicit Fuel(int litres = 0) : litres(litres) {}
  virtual ~Fuel() = default;
  static void Describe(Class<Fuel>& c) {
    c.Publish("Camp.Fuel");
    // Differs from the C++ default of 0 on purpose of telling them apart: Camp.Fuel.New() must
    // give 7 litres, while an object made in C++ without arguments has 0.
    c.Constructor<int>(Defaults(7));
    c.Field<&Fuel::litres>("litres");
  }
  int litres;
};
ENGINE_CLASS(Fuel);

// Has no Describe of its own. Held in a Fuel pointer, it must still show as "Oil" in scripts and
// offer Fuel's litres.
struct Oil : Fuel {};
ENGINE_CLASS(Oil);

// Not registered as a class here, so a script can only hold it and hand it back; a nil arrives in
// IsToken as a null pointer.
struct Token {};

struct Lamp : Component {
  // The gap before 4 keeps the value of Flicker distinct from its position in the list.
  enum class Mode { Steady, Flicker = 4 };

  // Each overload returns a text of its own, so the result tells which one was chosen.
  std::string Pick(int) { return "int"; }
  std::string Pick(float) { return "float"; }
  std::string Pick(Vector2) { return "v2"; }
  std::string Pick(Vector3) { return "v3"; }
  // Registered without Defaults, yet lamp:Pick('a') must give "text": an omitted trailing bool
  // arrives as false.
  std::string Pick(std::string, bool loud) { return loud ? "TEXT" : "text"; }
  // Changes the radius and returns the new one. From radius 3, Dim(0.5) takes the scripted default
  // of 2 times and gives 3 - 0.5 * 2 = 2; Dim(1, 1) then gives 1.
  float Dim(float by, int times) { return radius -= by * static_cast<float>(times); }
  // The index counts from 0 and is passed on as the script gave it, unlike the list views, which
  // count from 1 in scripts.
  const std::string& NameAt(int index) const { return At(names, index); }
  // The size is read before the list is replaced, so {5, 6, 7} becomes {3}. The script must see
  // that change in the very table it passed.
  static void Fill(std::vector<int>& list) { list = {static_cast<int>(list.size())}; }
  // Needs at least one byte. An Engine.Bytes is changed in place, while a Lua string passed here
  // must stay as it was.
  static void Scramble(Bytes& bytes) { bytes[0] = '!'; }

  static void Describe(Class<Lamp, Component>& c) {
    c.Publish("Camp.Lamp");
    c.Field<&Lamp::radius>("radius");
    c.Field<&Lamp::id>("id");
    c.Field<&Lamp::tint>("tint");
    c.Field<&Lamp::mode>("mode", ReadOnly);
    c.Field<&Lamp::names>("names");
    c.Field<&Lamp::prices>("prices");
    c.Field<&Lamp::fuel>("fuel");
    c.Field<&Lamp::onDark>("onDark", Scripted);
    c.Field<&Lamp::onLit>("onLit", Scripted);
    // A static member is registered like a field, but is reached through the class as well as
    // through an object.
    c.Field<&Lamp::gCount>("count");
    c.Constant("MAX", 12);
    // A whole number such as 1 would fit float too, and float is registered first, yet the int
    // overload must win. The choice therefore cannot rest on the order of these lines.
    c.Method<Overload<float>(&Lamp::Pick)>("Pick");
    c.Method<Overload<int>(&Lamp::Pick)>("Pick");
    c.Method<Overload<Vector2>(&Lamp::Pick)>("Pick");
    c.Method<Overload<Vector3>(&Lamp::Pick)>("Pick");
    c.Method<Overload<std::string, bool>(&Lamp::Pick)>("Pick");
    c.Method<&Lamp::Dim>("Dim", Defaults(2));
    c.Method<&Lamp::NameAt>("NameAt");
    c.Method<&Lamp::Fill>("Fill");
    c.Method<&Lamp::Scramble>("Scramble");
    // A pair comes back to the script as two separate results.
    c.Method<[](Lamp& self) { return std::pair(self.radius, self.mode); }>("State");
    // Calls the callback from C++ while a script is calling this member, which lets the tests nest
    // calls, raise errors and close the state in the middle of one.
    c.Method<[](Lamp& self) { return self.onDark(0); }>("Darken");
    // Takes no Lamp, so scripts call it with a dot rather than a colon.
    c.Method<[] { return std::make_shared<Token>(); }>("NewToken");
    c.Method<[](const std::shared_ptr<Token>& token) { return token != nullptr; }>("IsToken");
    // Adds a member to Transform from Lamp's description; scripts can call it on a transform or as
    // Camp.Lamp.Shout with the transform as argument.
    c.Extension<[](Transform& transform) { return transform.Name() + "!"; }>("Shout");
  }

  float radius = 10;
  // Lua numbers are doubles, which cannot hold 9007199254740993 (2^53 + 1). Such values cross as
  // "#" strings, while small ones such as 12 come back as numbers.
  int64_t id = 0;
  Color tint = kWhite;
  Mode mode = Mode::Flicker;
  std::vector<std::string> names;
  OrderedMap<std::string, int> prices;
  std::shared_ptr<Fuel> fuel;
  Callback<int(int)> onDark;
  Event<int> onLit;
  // Shared by all lamps and not reset by the fixture, so a test has to assign it before reading
  // it.
  static inline int gCount = 0;
};
ENGINE_CLASS(Lamp);
ENGINE_ENUM(Lamp::Mode, "Camp.Lamp.Mode", Steady, Flicker);

// Hands back what it is given, in each width.
struct Gauge {
  static void Describe(Class<Gauge>& c) {
    c.Publish("Camp.Gauge");
    c.Method<[](uint8_t v) { return v; }>("Byte");
    c.Method<[](int16_t v) { return v; }>("Int16");
    c.Method<[](int32_t v) { return v; }>("Int32");
    c.Method<[](uint32_t v) { return v; }>("UInt32");
    c.Method<[](int64_t v) { return v; }>("Int64");
    c.Method<[](uint64_t v) { return v; }>("UInt64");
    c.Method<[](Lamp::Mode v) { return v; }>("Mode");
  }
};
ENGINE_CLASS(Gauge);

// Members are initialised before the constructor body runs, so the lamp exists by the time it is
// exposed. Expose runs just once per test; a Lua state opened later does not know the name.
class Binding : public Testing::EngineTest {
 protected:
  Binding() { Expose("lamp", lamp); }
  Handle<Lamp> lamp = Spawn<Lamp>("Porch");
};

TEST_F(Binding, ValuesCrossBothWays) {
  // The cases run in order on one lamp: State gives radius 1 in the second case because the two
  // Dim calls of the first left it there.
  const std::pair<const char*, const char*> cases[] = {
      {"lamp.radius = 3; return lamp:Dim(0.5), lamp:Dim(1, 1), lamp.name", "2 1 Porch"},
      {"return lamp:State()", "1 4"},
      {"return Camp.Lamp.Mode.Flicker, Camp.Lamp.MAX, lamp.MAX", "4 12 12"},
      {"Camp.Lamp.count = 2; Camp.Lamp.count = Camp.Lamp.count + 1; return lamp.count", "3"},
      {"lamp.id = '#9007199254740993'; return lamp.id", "#9007199254740993"},
      {"lamp.id = '#12'; return lamp.id + 1", "13"},
      {"lamp.tint = {r = 1, g = 0.5, b = 0}; lamp.tint.r = 0; return tostring(lamp.tint * 2)",
       "(2, 1, 0, 2)"},
      {"local v = Engine.Vector3.New(3, 4); return v:Length(), (v - v / 2).x, v == -(-v)", "5 1.5 true"},
      {"return math.floor((Engine.Quaternion.Euler(0, 90, 0) * Engine.Vector3.New(0, 0, 2)).x + 0.5)", "2"},
      {"return lamp:Pick(1), lamp:Pick(1.5), lamp:Pick{x = 1, y = 2}, lamp:Pick{x = 1, y = 2, z = 3}",
       "int float v2 v3"},
      {"return lamp:Pick('a', true), lamp:Pick('a')", "TEXT text"},
      {"local t = {5, 6, 7}; Camp.Lamp.Fill(t); return #t, t[1]", "1 3"},
      {"local s, b = 'ab', Engine.Bytes.New('ab'); lamp.Scramble(s); lamp.Scramble(b); return s, "
       "b:ToString(), #b",
       "ab !b 2"},
      {"lamp.fuel = Camp.Fuel.New(); return lamp.fuel.litres, lamp.fuel == lamp.fuel", "7 true"},
      {"return lamp.IsToken(lamp.NewToken()), lamp.IsToken(nil)", "true false"},
      {"return lamp.transform:Shout(), Camp.Lamp.Shout(lamp.transform)", "Porch! Porch!"},
      {"return ({[lamp] = 1})[lamp.sceneObject:GetComponent(Camp.Lamp)], lamp:GetComponent('Camp.Lamp') == "
       "lamp",
       "1 true"},
  };
  for (const auto& [code, expected] : cases) EXPECT_EQ(Eval(code), expected) << code;

  // Set from C++, so the litres are 0 and not the 7 that the scripted constructor fills in.
  lamp->fuel = std::make_shared<Oil>();
  EXPECT_EQ(Eval("return tostring(lamp.fuel), lamp.fuel.litres"), "Oil 0");
}

TEST_F(Binding, ErrorsSayWhatIsWrongAndWhere) {
  // Also run in order on one lamp. The refused assignment of {'a', {}} must leave names empty,
  // which is why the later cases allow only index 1, the place for appending, and find nothing to
  // remove.
  const std::pair<const char*, const char*> cases[] = {
      {"lamp:Dim('x')", "test:1: Lamp.Dim: argument 1 must be number, got string \"x\""},
      {"lamp:Dim(1, 0/0)", "Lamp.Dim: argument 2 must be integer, got number NaN"},
      {"lamp:Dim(1, 2^40)",
       "argument 2 must be an integer from -2147483648 to 4294967295, got 1099511627776"},
      {"lamp.Dim(1)", "Lamp.Dim: self must be Camp.Lamp, got number 1"},
      {"lamp.Dim(io.stdout, 1)", "self must be Camp.Lamp, got userdata"},
      {"lamp:Dim(1, 2, 3)",
       "Lamp.Dim does not take (number 1, number 2, number 3); it takes (number, integer)"},
      {"lamp:Pick(true)", "Lamp.Pick does not take (boolean)"},
      // A member of one signature without defaults has a quicker way in, which checks as much.
      {"lamp:State(1)", "Lamp.State does not take (number 1); it takes ()"},
      {"lamp.State()", "Lamp.State: self must be Camp.Lamp, got nil"},
      {"lamp.State(lamp.transform)", "Lamp.State: self must be Camp.Lamp, got Transform"},
      {"lamp.State(Camp.Fuel.New())", "Lamp.State: self must be Camp.Lamp, got Fuel"},
      {"lamp.radius = {}", "Lamp.radius: the value must be number, got table"},
      {"lamp.names = {'a', {}}", "the value must be string[]"},
      {"lamp.fuel = lamp", "the value must be Camp.Fuel?, got Lamp"},
      {"return lamp.glow", "test:1: Lamp has no member 'glow'"},
      {"return Camp.Lamp.Glow", "Lamp has no member 'Glow'"},
      {"return Camp.Lamp.Mode.Off", "Camp.Lamp.Mode has no member 'Off'"},
      {"lamp.mode = 0", "Lamp.mode cannot be assigned"},
      {"Camp.Lamp.MAX = 0", "Lamp.MAX cannot be assigned"},
      {"lamp.names[3] = 'x'", "Lamp.names: the index must be from 1 to 1, got number 3"},
      {"lamp.names:RemoveAt(1)", "Lamp.names: the list is empty, so it has no index number 1"},
      {"lamp.tint = setmetatable({}, {__index = function() error('trap') end})", "trap"},
      {"lamp.onDark = function() return lamp:Darken() end; lamp:Darken()", "nested too deeply"},
      {"require 'ffi'", "module 'ffi' not found"},
      {"lamp.sceneObject:AddComponent('Camp.Lanp')", "must be Engine.ClassOrName, got string \"Camp.Lanp\""},
  };
  for (const auto& [code, expected] : cases) EXPECT_THAT(ErrorOf(code), HasSubstr(expected)) << code;
  // Long or unprintable texts are not copied into the message.
  for (const char* code : {"lamp:Dim(string.rep('x', 41))", "lamp:Dim('x\\nx')"})
    EXPECT_THAT(ErrorOf(code), AllOf(HasSubstr("got string"), Not(HasSubstr("xx")), Not(HasSubstr("x\nx"))))
        << code;
}

// 8, 16 and 64 bits take exactly what they hold; 32 bits take either reading of their bits, which is how
// `bit` results and masks written as 0xFFFFFFFF reach them.
TEST_F(Binding, IntegersTakeWhatTheirBitsHold) {
  // Fractions are dropped towards zero before the limits apply, so 255.9 fits a byte as 255 and
  // -0.9 as 0. For 32 bits, bit.bor(bit.lshift(1, 31), 5) is -2147483643 in Lua, and adding 2^32
  // gives the unsigned 2147483653. Mode follows the rule for int, the underlying type of a scoped
  // enum.
  const std::pair<const char*, const char*> fits[] = {
      {"g.Byte(0), g.Byte(255), g.Byte(7.9)", "0 255 7"},
      {"g.Byte(255.9), g.Byte(-0.9), g.Int32(-2147483648.9)", "255 0 -2147483648"},
      {"g.Int16(-32768), g.Int16(32767)", "-32768 32767"},
      {"g.Int32(-2147483648), g.Int32(2147483647)", "-2147483648 2147483647"},
      {"g.Int32(4294967295), g.Int32(4294967295.9), g.Int32(2^31), g.Int32('#4294967295')",
       "-1 -1 -2147483648 -1"},
      {"g.UInt32(4294967295), g.UInt32(-1), g.UInt32(-2147483648)", "4294967295 4294967295 2147483648"},
      {"g.UInt32(bit.bor(bit.lshift(1, 31), 5)), g.UInt32(bit.bnot(0)), g.UInt32(bit.bxor(0x9E3779B9, 0))",
       "2147483653 4294967295 2654435769"},
      {"g.UInt64('#18446744073709551615'), g.UInt64(2^63)", "#18446744073709551615 #9223372036854775808"},
      {"g.Int64('#-9223372036854775808'), g.Mode(4), g.Mode(4294967295)", "#-9223372036854775808 4 -1"},
  };
  for (const auto& [calls, expected] : fits)
    EXPECT_EQ(Eval(Concat("local g = Camp.Gauge; return ", calls)), expected) << calls;

  // The 64-bit limits are the delicate ones: no double holds 2^63 - 1, and converting that limit
  // to double rounds it up to 2^63. A plain "greater than" against it would let 2^63 through. A
  // digit string without "#" is refused even where its number would fit.
  const std::pair<const char*, const char*> refused[] = {
      {"Byte(256)", "Gauge.Byte: argument 1 must be an integer from 0 to 255, got 256"},
      {"Byte(-1)", "must be an integer from 0 to 255, got -1"},
      {"Int16(32768)", "must be an integer from -32768 to 32767, got 32768"},
      {"Int16(65535)", "from -32768 to 32767, got 65535"},
      {"Int32(2^32)", "must be an integer from -2147483648 to 4294967295, got 4294967296"},
      {"UInt32(-2147483649)", "must be an integer from -2147483648 to 4294967295, got -2147483649"},
      {"UInt64(-1)", "must be an integer from 0 to 18446744073709551615, got -1"},
      {"UInt64(2^64)", "got 1.8446744073709552E+19"},
      {"Int64(2^63)", "from -9223372036854775808 to 9223372036854775807, got 9.223372036854776E+18"},
      {"Int64('#9223372036854775808')", "to 9223372036854775807, got #9223372036854775808"},
      {"Int64('9007199254740993')",
       R"(argument 1 must be an integer, or a string of "#" followed by decimal digits, got string "9007199254740993")"},
      {"UInt64('#1x')", R"(a string of "#" followed by decimal digits, got string "#1x")"},
      {"Mode(2^32)", "must be an integer from -2147483648 to 4294967295, got 4294967296"},
      {"Byte(0/0)", "must be integer, got number NaN"},
      {"Byte('1')", "must be integer, got string \"1\""},
  };
  for (const auto& [call, expected] : refused)
    EXPECT_THAT(ErrorOf(Concat("Camp.Gauge.", call)), HasSubstr(expected)) << call;

  // A number that only the other reading holds leaves an overload to a type that holds it as it is.
  EXPECT_EQ(Eval("return lamp:Pick(-2^31), lamp:Pick(2^31), lamp:Pick(4294967295)"), "int float float");
}

TEST_F(Binding, ErrorsRaisedInsideAMemberNameIt) {
  lamp->names = {"a", "b"};
  EXPECT_THAT(ErrorOf("lamp:NameAt(2)"),
              HasSubstr("test:1: Lamp.NameAt: index 2 must be from 0 to 1: there are 2 elements"));
  lamp->names.clear();
  EXPECT_THAT(ErrorOf("lamp:NameAt(0)"),
              HasSubstr("Lamp.NameAt: index 0 is out of range: there are no elements"));
  // A script's error already says where it came from.
  EXPECT_THAT(ErrorOf("lamp.onDark = function() error('trap') end; lamp:Darken()"),
              AllOf(HasSubstr("test:1: trap"), Not(HasSubstr("Darken:"))));
}

TEST_F(Binding, DestroyedObjectsAreAbsent) {
  // Destruction is deferred: the lamp still counts as valid within the snippet that destroys it,
  // and stops being so once frames have run. The list view is kept in a global to be tried
  // afterwards.
  Eval("names = lamp.names; Engine.Destroy(lamp.sceneObject); assert(Engine.IsValid(lamp))");
  RunFrames();
  EXPECT_EQ(Eval("return Engine.IsValid(lamp), Engine.IsValid(nil)"), "false false");
  EXPECT_THAT(ErrorOf("return lamp.radius"), HasSubstr("got destroyed Lamp"));
  EXPECT_THAT(ErrorOf("return lamp:State()"),
              HasSubstr("Lamp.State: self must be Camp.Lamp, got destroyed Lamp"));
  // The view was taken while the lamp was alive, so it has to check its owner at each use and not
  // only when it is fetched.
  EXPECT_THAT(ErrorOf("return #names"), HasSubstr("Lamp.names: the object that this container belongs to"));
}

TEST_F(Binding, ContainerFieldsAreLiveViews) {
  Eval(
      "lamp.names = {'a', 'b'}; local names = lamp.names; names:Add('c'); names:RemoveAt(1); names[1] = 'B'");
  // {a, b} grows to {a, b, c}, loses its first element to become {b, c}, and then has index 1
  // overwritten. All of it went through the view, without assigning the field again.
  EXPECT_THAT(lamp->names, ElementsAre("B", "c"));
  // Assigning nil erases a key, which leaves two prices. Reading past the end of a list gives nil,
  // whereas writing there is an error.
  EXPECT_EQ(Eval(R"(
    local prices, seen = lamp.prices, ''
    prices.tea, prices.ale, prices.rum = 1, 2, 3
    prices.ale = nil
    for _, name in ipairs(lamp.names) do seen = seen .. name end
    for name, price in pairs(prices) do seen = seen .. name .. price end
    return seen, #prices, prices.ale, lamp.names[9])"),
            "Bcrum3tea1 2 nil nil");
}

TEST_F(Binding, CallbacksKeepTheirIdentityAndOutliveTheState) {
  Eval(R"(
    sum = 0
    function add(n) sum = sum + n end
    lamp.onLit:Add(add)
    lamp.onLit:Add(setmetatable({}, {__call = function(_, n) sum = sum + 10 * n; lamp.onLit:Remove(add) end}))
    lamp.onDark = function(n) lamp.onDark = nil; collectgarbage(); return n + 1 end)");
  // The first call runs add (sum 1) and then the callable table (sum 11), which removes add while
  // the event is being raised. The second call reaches only the table, giving 21 and one listener
  // left.
  lamp->onLit(1);
  lamp->onLit(1);
  EXPECT_EQ(Eval("return sum, #lamp.onLit"), "21 1");
  // The function clears the field that holds it and forces a collection while it runs, so the call
  // itself must keep it alive until it returns 4 + 1.
  EXPECT_EQ(lamp->onDark(4), 5);
  EXPECT_EQ(Eval("lamp.onDark = add; return lamp.onDark == add"), "true");

  // A copy that still refers to the script's add after the field has been given a C++ function.
  const auto fromScript = lamp->onDark;
  lamp->onDark = [](int n) { return n * 2; };
  EXPECT_EQ(Eval("return lamp.onDark(21)"), "42");

  // Callbacks into the closed state must turn false, and calling one must give a default result of
  // 0, even though a new state is open by then.
  CloseLua();
  Lua();
  EXPECT_FALSE(fromScript);
  EXPECT_FALSE(lamp->onLit);
  EXPECT_EQ(fromScript(1), 0);
}

TEST_F(Binding, StateCanBeClosedUnderARunningScript) {
  lamp->onDark = [this](int) {
    // Closes the state while its own script is still waiting for Darken to return; the script has
    // to end in an error.
    Lua().Close();
    return 0;
  };
  EXPECT_THAT(ErrorOf("lamp:Darken(); lamp:Darken()"), HasSubstr("has been closed"));
  CloseLua();
  EXPECT_EQ(Eval("return lamp"), "nil");
}

TEST_F(Binding, HostCallsFunctionsAndTables) {
  Eval(
      "Game = setmetatable({n = 1}, {__index = {Add = function(self, k) self.n = self.n + k end}}); App = "
      "{Util = {Fail = function() error({}) end}}");
  const auto game = Lua().GetValue("Game").As<LuaTable>();
  // Add is found through the metatable's __index and raises n from 1 to 3. The entry n is a
  // number, so calling it as a method reports false instead of raising an error.
  EXPECT_TRUE(game.CallMethod("Add", 2));
  EXPECT_FALSE(game.CallMethod("n"));
  EXPECT_EQ(game.Get<int>("n"), 3);

  // A path that breaks off in the middle gives an empty function and exactly one warning.
  EXPECT_FALSE(Lua().GetFunction("App.Missing.Fail"));
  EXPECT_THAT(TakeLines(LogType::Warning), ElementsAre(HasSubstr("App.Missing.Fail")));

  const LuaFunction fail = Lua().GetFunction("App.Util.Fail");
  // The error value is an empty table rather than a text, and the exception must carry a traceback
  // all the same.
  EXPECT_THAT([&] { fail.Call(); }, testing::ThrowsMessage<ScriptError>(HasSubstr("stack traceback")));
  // Copying does not count as a share of its own, hence the AddShare. The first Release leaves the
  // function usable; the second ends it for both copies, and calling it then does nothing.
  const LuaFunction alias = fail;
  alias.AddShare();
  fail.Release();
  EXPECT_TRUE(alias);
  fail.Release();
  EXPECT_FALSE(alias);
  alias.Call();
}

TEST_F(Binding, ScriptsComeFromTheInstalledSource) {
  ScriptSource source;
  source.Install();
  source.AddSearchPath(scratch.Path());
  // The leading bytes are a UTF-8 byte order mark, which has to be skipped before Lua parses the
  // text. The script returns its arguments, so the result shows the module name that require
  // passed in.
  scratch.Write("a/b/C.lua", "\xEF\xBB\xBFreturn ...");
  scratch.Write("broken.lua", "return +");
  EXPECT_EQ(Eval("return require 'a.b.C', require('cjson').encode{1}"), "a.b.C [1]");
  EXPECT_THAT(ErrorOf("require 'a.D'"), HasSubstr("no script 'a/D.lua'"));
  EXPECT_THAT(ErrorOf("require 'broken'"), HasSubstr("broken.lua:1:"));
  EXPECT_THROW(Lua().DoFile("main.lua"), ScriptError);
}

}  // namespace
