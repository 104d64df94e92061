/*
 * Checks that the browser view clears its image's texture, never reports completion, and turns the
 * mouse position into page pixels once it has a camera.
 */
#include "engine/gfx/Camera.h"
#include "engine/host/InputFeed.h"
#include "engine/host/Screen.h"
#include "platform/BrowserZeltoGUI.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using BrowserTest = Testing::EngineTest;

TEST_F(BrowserTest, TheViewStaysBlankAndMapsTheMouseToPagePixels) {
  const auto image = Spawn<RawImage>();
  const auto view = image->GetSceneObject()->AddComponent<XFrameWork::BrowserZeltoGUI>();
  view->GetComponent<RectTransform>()->SetSizeDelta({256, 128});
  view->BrowserImage = image;
  image->SetTexture(ImageTexture::White());
  Expose("view", view);
  Eval("view.OnInitComplete = error; view:OnPointerEnter(Engine.PointerEvent.New())");
  InputFeed::MouseMove({210, 190});
  RunFrames();
  EXPECT_FALSE(image->GetTexture());
  EXPECT_EQ(view->ScreenToTexturePostion(), Vector2(-1, -1));

  Screen::SetResolution(400, 400, false);
  view->EventCamera = Spawn<Camera>();
  view->EventCamera->orthographic = true;
  view->EventCamera->orthographicSize = 200;
  view->EventCamera->GetTransform()->SetPosition({0, 0, -10});
  // Half height 200 on a 400-pixel screen makes one unit one pixel. The mouse is 10 off the centre
  // on both axes, at 2 and 4 page pixels per unit.
  EXPECT_LT(glm::distance(view->ScreenToTexturePostion(), Vector2(20, 40)), 0.01f);
}

}  // namespace
