/*
 * Checks components that size, follow, look up or convert, without reading pixels. Make builds an
 * object below the canvas from JSON, and root keeps the component whose rectangle is measured.
 * Want changes what a child asks for, and SizeAfterLayout marks the root for a rebuild, runs a
 * frame and returns the new size. Several tests also call the components from Lua, where list
 * indices start at 1.
 */
#include "engine/assets/BuiltinAssets.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Template.h"
#include "support/UITest.h"
#include "ui/layout/XUIFollow.h"
#include "ui/layout/XUIListLayout.h"
#include "ui/layout/XUIRectMaxSize.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using namespace Testing;

class LayoutUtilities : public UITest {
 public:
  Handle<SceneObject> Make(std::string_view json) {
    // The resolver turns names such as Builtin/UI.mat into assets while the template is parsed.
    const auto made = Template::Parse(json, "Layout.prefab", BuiltinAssets::Resolve);
    return Template::Instantiate(*made, canvas->GetTransform());
  }

  // The path starts at root, so root must be set first and the child must still be below it.
  void Want(std::string_view path, Axis axis, float size) {
    root->GetTransform()->Find(path)->GetComponent<LayoutElement>()->SetPreferredSize(axis, size);
  }

  Vector2 SizeAfterLayout() {
    // The sizes that a test changes belong to children, so the root is marked explicitly to have
    // its own size worked out in the coming frame.
    Layout::MarkForRebuild(root->GetRectTransform());
    RunFrames();
    return root->GetRectTransform().Size();
  }

  Handle<UIComponent> root;
};

TEST_F(LayoutUtilities, AListTakesItsTargetsAndPaddingWithinItsBounds) {
  root = Make(R"({"transform": {"$type": "RectTransform", "sizeDelta": [50, 50]},
    "components": [{"$type": "XUIListLayout", "controlWidth": true, "controlHeight": true,
      "minWidth": 200, "maxWidth": 150, "minHeight": 100, "maxHeight": 400,
      "padding": {"top": 6, "bottom": 4, "left": 100}, "targets": ["A", "B"]}],
    "children": [{"name": "A", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Engine.LayoutElement"}]},
                 {"name": "B", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Engine.LayoutElement"}]},
                 {"name": "Other", "components": [{"$type": "Engine.LayoutElement", "preferredHeight": 900}]}]})")
             ->GetComponent<XUIListLayout>();
  RunFrames();
  // No child asks for anything yet, so both minimums apply. The height of 900 under Other does not
  // count because it is not among the targets.
  EXPECT_EQ(root->GetRectTransform().Size(), Vector2(200, 100));
  // Height is A plus B plus 10 of padding: 20 + 30 gives 60, raised to 100; 245 + 245 gives 500,
  // cut to 400; 150 + 140 gives 300. Width is B plus 100 on the left: 30 gives 130, below 200, so
  // the minimum applies; 140 gives 240, so the maximum of 150 does.
  const struct {
    float a, b;
    Vector2 size;
  } cases[] = {{20, 30, {200, 100}}, {245, 245, {150, 400}}, {150, 140, {150, 300}}, {0, 50, {200, 100}}};
  for (const auto& c : cases) {
    Want("A", kAxisY, c.a);
    Want("B", kAxisY, c.b);
    Want("B", kAxisX, c.b);
    EXPECT_EQ(SizeAfterLayout(), c.size) << c.a << " " << c.b;
  }
  // The maximum width lies below the minimum: a sum that reaches the minimum gets the maximum.
  Want("B", kAxisX, 100);
  EXPECT_EQ(SizeAfterLayout().x, 150);
}

TEST_F(LayoutUtilities, AMaximumSizeAddsThePaddingOfTheGroupBesideIt) {
  for (bool hasGroup : {true, false}) {
    root =
        Make(
            Concat(R"({"transform": {"$type": "RectTransform", "sizeDelta": [50, 50]},
      "components": [)",
                   hasGroup
                       ? R"({"$type": "Engine.VerticalLayoutGroup", "padding": {"left": 10, "right": 20}},)"
                       : "",
                   R"({"$type": "XUIRectMaxSize", "controlWidth": true, "maxWidth": 250, "target": "Target"}],
      "children": [{"name": "Target", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Engine.LayoutElement", "preferredWidth": 300}]}]})"))
            ->GetComponent<XUIRectMaxSize>();
    // The target moves out of the root, which shows that it is held by reference and not looked up
    // among the children. It asks for 300, so the maximum of 250 applies in both rounds; at 100
    // the group's 10 and 20 make it 130. The height stays 50 because just the width is controlled.
    root->GetTransform()->Find("Target")->SetParent(canvas->GetTransform());
    RunFrames();
    EXPECT_EQ(root->GetRectTransform().Size(), Vector2(250, 50));
    canvas->GetTransform()->Find("Target")->GetComponent<LayoutElement>()->SetPreferredSize(kAxisX, 100);
    EXPECT_EQ(SizeAfterLayout(), Vector2(hasGroup ? 130 : 100, 50));
    // The next round puts a new Target under the same canvas, and the search by name must not meet
    // the old one. DestroyNow removes it without waiting for a frame.
    DestroyNow(canvas->GetTransform()->Find("Target")->GetSceneObject());
  }
}

TEST_F(LayoutUtilities, AFollowerKeepsItsOffsetUntilItsTargetGoes) {
  const auto target = SceneObject::New("Target");
  target->GetTransform()->SetPosition({10, 20, 0});
  const auto follower = Spawn<XUIFollow>("Follower");
  Expose("follower", follower);
  Expose("target", target);
  Eval("follower:SetFollow(target.transform, Engine.Vector3.New(1, 2, 3))");
  RunFrames();
  // The offset is added on each axis: 10 + 1, 20 + 2, 0 + 3. It is not turned into a new distance
  // when the target moves, so -5 gives -4.
  EXPECT_EQ(follower->GetTransform()->Position(), Vector3(11, 22, 3));
  target->GetTransform()->SetPosition({-5, 0, 0});
  RunFrames();
  EXPECT_EQ(follower->GetTransform()->Position(), Vector3(-4, 2, 3));
  // With the target gone the follower stays where it was, instead of jumping to the bare offset or
  // raising an error.
  DestroyNow(target);
  RunFrames();
  EXPECT_EQ(follower->GetTransform()->Position(), Vector3(-4, 2, 3));
}

TEST_F(LayoutUtilities, PreloadedMaterialsAreFoundByTheirFirstName) {
  Expose("assets", Make(R"({"components": [{"$type": "XUIPreAsset",
      "matNameList": ["ui"], "matList": [{"asset": "Builtin/UI.mat"}],
      "pipelineAssetList": [{"asset": "Builtin/Default.pipeline"}]}]})"));
  // Names and materials are parallel lists matched by position. The second ui, without a material,
  // does not hide the first. Taking out the third material leaves the name sprite with nothing
  // behind it, so the search gives nil. Clear empties the names and materials but keeps the
  // pipeline asset.
  EXPECT_EQ(Eval(R"(local pre = assets:GetComponent(XFrameWork.XUIPreAsset)
    local sprite = pre:FindMaterial("ui")
    pre:AddMaterial("ui", nil)
    pre:AddMaterial("sprite", sprite)
    local found = pre:FindMaterial("ui") == sprite and pre:FindMaterial("sprite") == sprite
    pre.matList:RemoveAt(3)
    local lost = pre:FindMaterial("sprite")
    pre:Clear()
    return found, lost, pre:FindMaterial("ui"), #pre.matNameList, #pre.pipelineAssetList)"),
            "true nil nil 0 1");
}

TEST_F(LayoutUtilities, PointsTurnBetweenTheScreenTheCanvasAndColliders) {
  const auto box = Spawn<BoxCollider2D>("Box");
  box->size = {2, 1};
  box->GetTransform()->SetPosition({100, 50, 0});
  box->GetTransform()->SetLocalScale({10, 10, 1});
  Expose("box", box);
  Expose("plain", SceneObject::New("Plain"));
  Expose("canvas", canvas);
  // This is the canvas's lower left corner. The expected point is measured from the canvas's
  // centre, so half the size comes off again after the corner has been subtracted.
  const Vector2 corner =
      Vector2(canvas->GetTransform()->Position()) - canvas->GetRectTransform().Size() / 2.f;
  // The collider's 2 by 1 is scaled by 10 to 20 by 10, and an object without a collider gives
  // zeros. The box stands at 100, 50, the same numbers as the screen point, so both conversions
  // must agree. convertedPos is shared by the class and holds the latest result.
  EXPECT_EQ(Eval(R"(local util = XFrameWork.XUIPointUtil
    local size, centre = util.GetColliderSize(nil, box.transform), util.GetColliderCenter(nil, box.transform)
    local none = util.GetColliderSize(nil, plain.transform)
    local local1 = util.GetScreenPoint(canvas, box.transform)
    local local2 = util.InverseScreenPoint(canvas, {x = 100, y = 50}, nil)
    return size.x, size.y, centre.x, centre.y, none.x, none.y, local1 == local2, util.convertedPos == local1,
      local1.x, local1.y, util.New() ~= nil)"),
            Concat("20 10 100 50 0 0 true true ", 100 - corner.x - canvas->GetRectTransform().Size().x / 2,
                   " ", 50 - corner.y - canvas->GetRectTransform().Size().y / 2, " true"));
}

}  // namespace
}  // namespace XFrameWork
