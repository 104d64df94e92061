/*
 * Runs one test for each class that publishes functions or properties of its own to scripts,
 * calling those members with hostile arguments. The C++ half packs and boots a small game, then
 * turns the reflection data into Lua tables of members, makers and subclasses. The function that
 * Abuse.lua returns takes these tables and the class name and gives back a step function, which
 * the test calls with a frame in between until it returns true.
 */
#include "app/FirstScene.h"
#include "app/Wiring.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/script/Convert.h"
#include "engine/script/ScriptClass.h"
#include "pack/Packer.h"
#include "shell/XMain.h"
#include "shell/lua/XLuaManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace XFrameWork;

// Calls `visit(function, overload, kind)` for each way into the class's own members.
template <class Visit>
void ForEachMember(const ClassInfo& type, Visit visit) {
  // A setter may have several overloads or none, but the getter is reached through overloads[0]
  // alone, so each property must have one there.
  for (const ScriptProperty& property : ScriptClassOf(type).properties) {
    for (const ScriptOverload& overload : property.set.overloads) visit(property.set, overload, "set");
    visit(property.get, property.get.overloads[0], "get");
  }
  for (const ScriptFunction& function : ScriptClassOf(type).functions) {
    for (const ScriptOverload& overload : function.overloads) visit(function, overload, "call");
  }
}

LuaTable MemberTable(const ScriptFunction& function, const ScriptOverload& overload, std::string_view kind) {
  std::vector<std::string> parameters;
  for (const ScriptType* type : overload.parameters) parameters.push_back(type->name());
  const LuaTable member = LuaTable::New();
  member.Set("name", function.name);
  member.Set("path", function.owner->path);
  member.Set("kind", kind);
  member.Set("hasSelf", overload.hasSelf);
  member.Set("parameters", parameters);
  return member;
}

// The match is on the start of the name and is case-sensitive, so Newest counts as a maker and new
// does not.
bool IsMaker(std::string_view name) {
  constexpr std::string_view kPrefixes[] = {"New",  "Create", "Instance", "gInstance",
                                            "From", "Float",  "white",    "Builtin"};
  return std::ranges::any_of(kPrefixes, [&](std::string_view prefix) { return name.starts_with(prefix); });
}

// What Abuse.lua needs to know of the classes.
LuaTable ClassTables() {
  std::map<std::string, std::vector<LuaTable>> members, makers;
  std::map<std::string, std::vector<std::string>> subclasses;
  for (const ClassInfo* type : AllClasses()) {
    for (const ClassInfo* ancestor : type->lineage) {
      std::vector<std::string>& list = subclasses[ancestor->FullName()];
      // The class itself goes to the front, so its list begins with its own name and the
      // subclasses follow in the order of AllClasses.
      list.insert(ancestor == type ? list.begin() : list.end(), type->FullName());
    }
    ForEachMember(*type, [&](const ScriptFunction& function, const ScriptOverload& overload,
                             std::string_view kind) {
      const LuaTable member = members[type->FullName()].emplace_back(MemberTable(function, overload, kind));
      // Item? and Item share one list of makers. Without a '?' find returns npos and substr keeps
      // the whole name.
      const std::string result = overload.resultName();
      if (IsMaker(function.name)) makers[result.substr(0, result.find('?'))].push_back(member);
    });
  }

  // This needs a second pass, because a class met later can still add makers or subclasses to an
  // earlier one.
  const LuaTable classes = LuaTable::New();
  for (const ClassInfo* type : AllClasses()) {
    const LuaTable table = LuaTable::New();
    table.Set("isComponent", type->createObject && type->IsA(ClassOf<Component>()));
    table.Set("members", members[type->FullName()]);
    table.Set("makers", makers[type->FullName()]);
    table.Set("subclasses", subclasses[type->FullName()]);
    classes.Set(type->FullName(), table);
  }
  return classes;
}

std::vector<std::string> ClassesWithMembers() {
  std::vector<std::string> names;
  for (const ClassInfo* type : AllClasses()) {
    const ScriptClass& script = ScriptClassOf(*type);
    if (!script.functions.empty() || !script.properties.empty()) names.push_back(type->FullName());
  }
  return names;
}

class PublishedMembers : public Testing::EngineTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    Log::EchoToConsole(false);
    Pack::PackGame(Testing::SourcePath("tests/safety/game"), scratch.Path(), Pack::Form::Package);
    Screen::SetResolution(64, 64, false);
    ConnectFolders();
    BuildFirstScene();
    RunFrames(2);
    // The message is built only if the check fails, so on success TakeErrors is not called here.
    ASSERT_TRUE(XMain::IsGameStart) << testing::PrintToString(TakeErrors());
  }

  // Errors are the expected answer here; the sanitizers are the judge.
  void TearDown() override {
    // Shutdown comes first so that errors it logs are dropped too, before the base class tears
    // down.
    Application::Shutdown();
    TakeErrors();
    EngineTest::TearDown();
  }
};

// Set TOLVO_TRACE_CALLS to see which call it was that crashed or hung.
TEST_P(PublishedMembers, BearHostileValues) {
  const Callback<void(std::string, std::optional<int>, std::string)> trace = [](auto member, auto place,
                                                                                auto value) {
    if (getenv("TOLVO_TRACE_CALLS")) std::cerr << Concat(member, " argument ", place, " = ", value, '\n');
  };
  const auto abuse = XLuaManager::GetLuaState()->DoFile("Abuse.lua").at(0).As<LuaFunction>();
  // An empty nextCall means there is nothing to step, and the loop below is skipped.
  const auto nextCall = abuse.Call<LuaFunction>(ClassTables(), GetParam(), trace);
  while (nextCall && !nextCall.Call<bool>()) RunFrames();
}

INSTANTIATE_TEST_SUITE_P(Of, PublishedMembers, testing::ValuesIn(ClassesWithMembers()), [](const auto& info) {
  // GoogleTest accepts only letters, digits and underscores in these names, so A.B becomes A_B.
  std::string name = info.param;
  std::ranges::replace_if(
      name, [](unsigned char c) { return !std::isalnum(c); }, '_');
  return name;
});

}  // namespace
