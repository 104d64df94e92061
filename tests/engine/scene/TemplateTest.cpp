/*
 * Maps described classes to and from JSON, and builds scene objects from templates written in it.
 * The small classes here cover the kinds of field a template can hold: enums, optional text,
 * polymorphic lists, handles to components and assets, and callbacks. Parse yields an original
 * that stays out of the scene, and Instantiate copies an original or a live object into it. Plain
 * JSON reading skips unknown fields, whereas template parsing refuses them with a message that
 * names file, object and field.
 */
#include "engine/scene/Asset.h"
#include "engine/scene/Template.h"
#include "engine/script/Class.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Wood { Oak, Ash };
ENGINE_ENUM(Wood, "", Oak, Ash);

struct Branch {
  virtual ~Branch() = default;
  // The order of these calls is the order in which the fields are written, and a derived class
  // adds its own after those of its base.
  static void Describe(Class<Branch>& c) {
    c.Field<&Branch::length>("length");
    c.Field<&Branch::wood>("wood");
    c.Field<&Branch::twigs>("twigs", Stored);
  }
  float length = 1;
  Wood wood = Wood::Oak;
  std::vector<std::shared_ptr<Branch>> twigs;
};
ENGINE_CLASS(Branch);

struct Twig : Branch {
  static void Describe(Class<Twig, Branch>& c) {
    c.Field<&Twig::label>("label");
    c.Field<&Twig::tip>("tip");
  }
  std::optional<std::string> label;
  Vector2 tip;
};
ENGINE_CLASS(Twig);

struct Bark : Asset {};
ENGINE_CLASS(Bark);

struct Tree : Component {
  // Records what the trunk looked like when the component was created, which tells whether the
  // fields were filled in before this call.
  void OnCreate() override { lengthAtCreation = trunk.length; }
  static void Describe(Class<Tree, Component>& c) {
    c.Field<&Tree::trunk>("trunk", Stored);
    c.Field<&Tree::neighbours>("neighbours");
    c.Field<&Tree::bark>("bark");
    c.Field<&Tree::mask>("mask");
    c.Field<&Tree::onFall>("onFall", Scripted);
    c.Field<&Tree::leaves>("leaves");
    c.Field<&Tree::shade>("shade");
  }
  Branch trunk;
  std::vector<Handle<Tree>> neighbours;
  Handle<Bark> bark;
  LayerMask mask = 0;
  Callback<void()> onFall;
  Color leaves;
  Rect shade;
  float lengthAtCreation = 0;
};
ENGINE_CLASS(Tree);

using Templates = Testing::EngineTest;

TEST(JsonMapping, ReadsLenientlyAndWritesInFieldOrder) {
  // Names are matched with their case, so "Length" and "Y" are skipped as unknown and length stays
  // at 1. A leading byte order mark is allowed, a null list entry stays null, and missing fields
  // keep their defaults.
  const auto twig = FromJson<Twig>(
      "\xEF\xBB\xBF"
      R"({"tip": {"y": 0.1, "Y": 5}, "Length": 9, "wood": 1, "label": "a\"\n", "twigs": [null, {"length": 2}]})");
  EXPECT_EQ(
      ToJson(twig),
      R"({"length":1,"wood":1,"twigs":[null,{"length":2,"wood":0,"twigs":[]}],"label":"a\"\n","tip":{"x":0,"y":0.1}})");

  // Each message starts with the path of the faulty value where there is one. The last text is
  // well formed but nested 5000 deep, and it is refused as well.
  const std::pair<std::string, const char*> faults[] = {
      {R"({"twigs": [{}, {"length": true}]})", "twigs[1].length: expected a number, got true"},
      {R"({"wood": 1.5})", "wood: expected a whole number"},
      {R"({"length": 1)", "not JSON"},
      {std::string(5000, '[') + std::string(5000, ']'), "not JSON"},
  };
  for (const auto& [text, message] : faults) {
    EXPECT_THAT([&] { FromJson<Twig>(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
  }
}

TEST_F(Templates, CopiesAreDeepAndRedirectInnerReferences) {
  const auto bark = NewAsset<Bark>();
  // Paths in "neighbours" start from the root of the template, and "." is the root itself. The
  // callback at the end supplies the asset for a name.
  const auto original =
      Template::Parse(R"({
    "name": "Grove", "layer": 3,
    "components": [{"$type": "Tree", "neighbours": ["Hill/Old", "."], "bark": {"asset": "bark"}, "mask": 4294967295,
                    "shade": {"width": 3, "x": 1, "height": 4, "y": 2},
                    "trunk": {"length": 5, "twigs": [{"$type": "Twig", "wood": "Ash", "tip": [1, 2]}]}}],
    "children": [{"name": "Hill", "active": false, "transform": {"localPosition": [0, 2, 0]},
                  "children": [{"name": "Old", "components": [{"$type": "Tree", "enabled": false}]}]}]})",
                      "grove.prefab", [&](const std::string&, const ClassInfo&) { return bark; });
  EXPECT_FALSE(SceneObject::Find("Grove"));
  // The original itself is never created as a live component; its copy below has OnCreate called
  // with the trunk's length already at 5.
  EXPECT_EQ(original->GetComponent<Tree>()->lengthAtCreation, 0);

  const auto first = Template::Instantiate(*original)->GetComponent<Tree>();
  first->onFall = [] {};
  first->neighbours.push_back(Spawn<Tree>("Outside"));
  const auto copy = Template::Instantiate(*first->GetSceneObject());
  // With true, inactive objects are searched too. Hill is inactive, so the Tree on Old below it is
  // missing from the plain search.
  const auto trees = copy->GetComponentsInChildren<Tree>(true);
  ASSERT_EQ(trees.size(), 2u);
  EXPECT_EQ(copy->GetComponentsInChildren<Tree>().size(), 1u);
  // References within the copied tree now point to the copies, while the one to an object outside
  // it stays as it was.
  EXPECT_THAT(trees[0]->neighbours, testing::ElementsAre(trees[1], trees[0], first->neighbours[2]));
  EXPECT_EQ(trees[0]->lengthAtCreation, 5);
  EXPECT_EQ(trees[0]->bark, bark);
  // The number 4294967295 has all 32 bits set, which reads as -1 in a signed mask.
  EXPECT_EQ(trees[0]->mask, -1);
  // The far corner is the position plus the size: 1 + 3 and 2 + 4.
  EXPECT_EQ(trees[0]->shade.Max(), Vector2(4, 6));
  EXPECT_FALSE(trees[0]->onFall);
  EXPECT_FALSE(trees[1]->IsEnabled());
  EXPECT_EQ(trees[1]->GetTransform()->Position(), Vector3(0, 2, 0));
  EXPECT_EQ(copy->Layer(), 3);
  // The twig is a new object and not a shared pointer to the old one, and it keeps its derived
  // class.
  EXPECT_NE(trees[0]->trunk.twigs[0], first->trunk.twigs[0]);
  EXPECT_EQ(dynamic_cast<Twig&>(*trees[0]->trunk.twigs[0]).tip, Vector2(1, 2));
}

TEST_F(Templates, FaultsNameFileObjectAndField) {
  // The "." entry fails because it means the root A, which has no Tree, and not the object B that
  // holds the component.
  const std::pair<const char*, const char*> faults[] = {
      {R"({"$type": "Tree", "trunk": {"wood": "Elm"}})",
       "bad.prefab: object 'A/B', Tree: trunk.wood: expected a number, Oak, Ash"},
      {R"({"$type": "Tree", "trnuk": {}})", "trnuk: Tree has no such stored field"},
      {R"({"$type": "Tree", "neighbours": ["C"]})", "neighbours[0]: expected the path of an object"},
      {R"({"$type": "Tree", "neighbours": ["."]})", "expected a reference to a Tree"},
      {R"({"$type": "Tree", "bark": {"asset": "x"}})", "bark: there is no Bark at 'x'"},
      {R"({"$type": "Bark"})", "object 'A/B': expected a class of components"},
      {R"({"$type": "Tree", "leaves": {"r": 1, "alpha": 0.5}})",
       "Tree: leaves.alpha: Color has no such field"},
      {R"({"$type": "Tree", "shade": {"x": 1, "y": 2, "w": 3, "h": 4}})", "shade.w: Rect has no such field"},
      {R"({"$type": "Tree", "trunk": {"twigs": [{"$type": "Twig", "tip": {"x": 1, "Y": 2}}]}})",
       "trunk.twigs[0].tip.Y: Vector2 has no such field"},
  };
  for (const auto& [component, message] : faults) {
    const std::string json =
        Concat(R"({"name": "A", "children": [{"name": "B", "components": [)", component, "]}]}");
    EXPECT_THAT([&] { Template::Parse(json, "bad.prefab"); }, ThrowsMessage<FormatError>(HasSubstr(message)));
  }
  EXPECT_THAT(
      [] { Template::Parse(R"({"transform": {"localPosition": {"x": 1, "y": 2, "zz": 3}}})", "bad.prefab"); },
      ThrowsMessage<FormatError>(
          HasSubstr("bad.prefab: object 'Object', Transform: localPosition.zz: Vector3 has no such field")));
}

// The panel is 200 by 100 with its pivot at the bottom left, and the children hang from its top right corner.
TEST_F(Templates, ARectTakesEitherPositionAndRefusesBothWhereTheyDisagree) {
  // Builds the panel with a chosen local position for the child that gives both kinds.
  const auto json = [](std::string_view both) {
    return Concat(
        R"({"name": "Panel", "transform": {"$type": "RectTransform", "sizeDelta": [200, 100], "pivot": [0, 0]},
      "children": [
        {"name": "Local", "transform": {"$type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                                        "localPosition": [150, 80, -5]}},
        {"name": "Anchored", "transform": {"$type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                                           "anchoredPosition": [-50, -20]}},
        {"name": "Both", "transform": {"$type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                                       "anchoredPosition": [-50, -20], "localPosition": )",
        both, "}}]}");
  };
  const auto original = Template::Parse(json("[150, 80, 3]"), "panel.prefab");
  // The anchors sit at (200, 100), so a local (150, 80) is an anchored (-50, -20). This already
  // holds on the original, before anything is instantiated.
  EXPECT_EQ(RectTransform::Of(original->GetTransform()->Find("Local").Get())->AnchoredPosition(),
            Vector2(-50, -20));
  Expose("panel", Template::Instantiate(*original));
  Eval(R"(function Read(name)
    local t = panel.transform:Find(name)
    return t.localPosition.x, t.localPosition.y, t.localPosition.z, t.anchoredPosition.x, t.anchoredPosition.y
  end)");
  EXPECT_EQ(Eval("return Read('Local')"), "150 80 -5 -50 -20");
  EXPECT_EQ(Eval("return Read('Anchored')"), "150 80 0 -50 -20");
  // Both positions agree in x and y here, so the local one merely adds its z of 3.
  EXPECT_EQ(Eval("return Read('Both')"), "150 80 3 -50 -20");

  // A local (0, 0) contradicts the (150, 80) that follows from the anchored position, and parsing
  // fails instead of choosing one of them.
  EXPECT_THAT(
      [&] { Template::Parse(json("[0, 0, 3]"), "panel.prefab"); },
      ThrowsMessage<FormatError>(HasSubstr(
          "panel.prefab: object 'Panel/Both', RectTransform: localPosition: its x and y (0.00, 0.00) are "
          "not where anchoredPosition puts the object, (150.00, 80.00)")));
}

}  // namespace
