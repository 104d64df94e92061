/*
 * Tests the components that carry a window's exported data: the element lists that scripts read,
 * the records that scripts make, and the nodes that an animation root switches. Each window is
 * built from JSON, where references are written as paths, and is then used from a script. Values
 * come back from Eval as one text with spaces between them, which is compared as a whole.
 */
#include "engine/assets/BuiltinAssets.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "ui/export/XUIElementSubRoot.h"
#include "ui/export/XUIWndAnimationRoot.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using namespace Testing;

Handle<SceneObject> Make(std::string_view json) {
  return Template::Instantiate(*Template::Parse(json, "Window.prefab", BuiltinAssets::Resolve));
}

using WindowExportTest = EngineTest;

TEST_F(WindowExportTest, TheScriptsReadCopiesOfWhatTheExportWrote) {
  const auto window = Make(R"({"components": [{"$type": "XUIElementRoot", "isFullUI": true,
      "varDatas": [{"name": "close", "objValue": "Close"}, {"name": "title", "objValue": "Title:Engine.UIImage"}],
      "atlas": ["Common", "Shop"]}, {"$type": "XUIEditRemoveObject"}, {"$type": "XUIEditPlayGame"}],
      "children": [{"name": "Close"}, {"name": "Title", "components": [{"$type": "Engine.UIImage"}]}]})");
  Expose("window", window);
  // Clears an entry in the returned variables and adds one to the returned atlas list, then asks
  // again. Both are still 2 long, so the scripts work on copies and cannot damage the window's own
  // lists. The path "Close" yields the object itself and "Title:Engine.UIImage" the component on
  // it, which is why enabled can be read.
  EXPECT_EQ(Eval(R"(local root = window:GetComponent(XFrameWork.XUIElementRoot)
      local vars, subs = root:GetVarArray(), root:GetSubArray()
      local text = #vars .. ' ' .. vars[1].name .. ' ' .. vars[1].objValue.name .. ' ' .. tostring(vars[2].objValue.enabled)
      vars[1] = nil
      local atlas = root:GetAtlasList()
      atlas[3] = 'Extra'
      return text, #subs, #root:GetVarArray(), #root:GetAtlasList(), root.isFullUI)"),
            "2 close Close true 0 2 2 true");
  EXPECT_TRUE(window->GetComponent<XUIEditRemoveObject>()->removeWhenExport);
}

TEST_F(WindowExportTest, RecordsMadeByScriptsJoinTheLists) {
  Expose("panel", Make(R"({"components": [{"$type": "XUIElementSubRoot"}, {"$type": "XUIElement"}]})"));
  // A record added to varDatas has to appear in the next GetVarArray. The other values are
  // defaults, as the JSON sets none of them: mUseObjName starts true on the sub root but false on
  // the plain element.
  EXPECT_EQ(Eval(R"(local sub = panel:GetComponent(XFrameWork.XUIElementSubRoot)
      local var = XFrameWork.XUIVarData.New()
      var.name, var.objValue = 'self', panel
      sub.varDatas:Add(var)
      local data = XFrameWork.XUISubData.New()
      data.folder = 'Shop'
      local element = panel:GetComponent(XFrameWork.XUIElement)
      return sub.mIsSplitSubLua, sub.mUseObjName, #sub:GetVarArray(), sub:GetVarArray()[1].objValue == panel,
             data.folder, element.mUseObjName)"),
            "true true 1 true Shop false");
}

TEST_F(WindowExportTest, NodesAreSwitchedInOrderAndTheDestroyedSkipped) {
  const auto window = Make(R"({"components": [{"$type": "XUIWndAnimationRoot", "ctrlNodes": ["A", "B", "C"]}],
      "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
  const auto nodes = window->GetComponent<XUIWndAnimationRoot>();
  // Destroyed at once, which leaves a dead entry between two living ones. The switching has to
  // step over it and still reach C.
  DestroyNow(window->GetTransform()->Find("B")->GetSceneObject());
  nodes->SetNodesActive(false);
  EXPECT_FALSE(window->GetTransform()->Find("A")->GetSceneObject()->IsActiveSelf());
  EXPECT_FALSE(window->GetTransform()->Find("C")->GetSceneObject()->IsActiveSelf());
  Expose("nodes", nodes);
  // Once the list is cleared the last call has nothing to switch, so C keeps the active state from
  // the call before.
  Eval("nodes:SetNodesActive(true) nodes.ctrlNodes:Clear() nodes:SetNodesActive(false)");
  EXPECT_TRUE(window->GetTransform()->Find("C")->GetSceneObject()->IsActiveSelf());
}

}  // namespace
}  // namespace XFrameWork
