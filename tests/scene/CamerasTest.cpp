/*
 * Checks the camera controllers, the layers that scroll or wrap with the camera, and small movers
 * and scalers. A test usually builds one component from a template string, drives it by touches or
 * by Lua calls on the global c, runs frames and compares positions. The expected numbers rest on a
 * frame of 0.02 s and on 50 pixels to a unit, so a change to either breaks them. Expected
 * positions are often written as sums that show the movement of each frame.
 */
#include "engine/gfx/Texture.h"
#include "engine/host/Application.h"
#include "engine/host/InputFeed.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "scene/cameras/MapTileController.h"
#include "scene/cameras/ScrollingCamera.h"
#include "scene/layers/X2DLayerController.h"
#include "support/UITest.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using testing::FloatNear;
using testing::Pointwise;

// Compares the distance over all three axes, so a stray z fails as well. A NaN also fails, because
// it is never less than the tolerance.
testing::AssertionResult IsNear(Vector3 actual, Vector3 expected) {
  if (glm::distance(actual, expected) < 0.002f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is " << TupleText(&actual.x, 3, 4);
}

// The screen is 540 by 960 and the view 10.8 by 19.2, so 50 pixels make a unit.
class Cameras : public Testing::UITest {
 public:
  Cameras() {
    camera->GetSceneObject()->SetTag("MainCamera");
    camera->orthographic = true;
    // This is half the height of the view: 19.2 / 2.
    camera->orthographicSize = 9.6f;
  }

  testing::AssertionResult EyeIsAt(float x, float y = 0, float z = 0) {
    return IsNear(eye->Position(), {x, y, z});
  }

  // An object with one component, given as the inside of its template entry. Scripts know that as `c`.
  Handle<Transform> Make(std::string type, std::string fields = "",
                         const Handle<Transform>& parent = nullptr) {
    // Make("MoveCamera") yields {"components": [{"$type": "MoveCamera"}]}. The comma is added only
    // when fields follow, because JSON allows no trailing one.
    const std::string json =
        R"({"components": [{"$type": ")" + type + '"' + (fields.empty() ? "" : ",") + fields + "}]}";
    const Handle<SceneObject> object = Template::Instantiate(*Template::Parse(json, "test"), parent);
    // Each call rebinds c, so after several calls scripts reach only the component made last.
    Expose("c", Handle<Component>(object->ComponentsInPlace().back()));
    return object->GetTransform();
  }

  Handle<SpriteRenderer> AddSprite(const Handle<Transform>& parent, float width,
                                   std::string name = "Sprite") {
    const Handle<SpriteRenderer> sprite = Spawn<SpriteRenderer>(std::move(name), parent);
    sprite->SetSprite(Sprite::New(ImageTexture::White()));
    // Scales by the wanted width over the present one, on all axes alike, so the height changes
    // along with the width.
    sprite->GetTransform()->SetLocalScale(Vector3(width / sprite->WorldBounds().Size().x));
    return sprite;
  }

  // Sorting makes the check independent of which copy stands where. Pointwise also fails if the
  // number of children differs.
  static void ExpectChildrenAt(const Handle<Transform>& parent, std::vector<float> expected) {
    std::vector<float> places;
    for (const Handle<Transform>& child : parent->Children()) places.push_back(child->LocalPosition().x);
    std::ranges::sort(places);
    EXPECT_THAT(places, Pointwise(FloatNear(0.002f), expected));
  }

  // No frame is run between the move and the release, so the finger is still in motion when it
  // lifts and a glide can start.
  void Fling(Vector2 to) {
    InputFeed::TouchMove(0, to);
    Release();
  }

  Handle<Camera> camera = Spawn<Camera>("Camera");
  // Must stay below camera, since members are initialised in the order of their declaration.
  Handle<Transform> eye = camera->GetTransform();
};

TEST_F(Cameras, MapCameraClampsOnlyWhatItShowsAndFollowsAfterATimedMove) {
  Make("XMapCamera", R"("mRangeMin": [-5, -5], "mRangeMax": [5, 5])");
  RunFrames();
  Eval("c:SetCameraPos({x = 8, y = 0, z = -1}, 0)");
  EXPECT_TRUE(EyeIsAt(5, 0, -1));
  // Only the eye is held at the limit of 5; the controller itself remembers the 8 it was asked
  // for.
  EXPECT_EQ(Eval("return c:GetCameraPos().x"), "8");

  Eval("c:SetCameraPos({x = -15, y = 0, z = -1}, 0.2)");
  RunFrames(5);
  // Half of the time covers three quarters of the way from the shown 5 to -15, so the move slows
  // towards its end. It may pass the limit on the way, and only at the end is the eye back at -5.
  EXPECT_TRUE(EyeIsAt(-10, 0, -1));
  RunFrames(5);
  EXPECT_TRUE(EyeIsAt(-5, 0, -1));

  const Handle<Transform> target = SceneObject::New()->GetTransform();
  Expose("target", target);
  Eval("c:StartFollowState(target, {x = 1, y = 1, z = 1}, 0.1)");
  // The approach takes 0.1 s, which is five frames, so after four of them the state is still that
  // of the approach.
  RunFrames(4);
  EXPECT_EQ(Eval("return c.mState"), "3");
  RunFrames();
  target->SetPosition({2, 9, 0});
  RunFrames();
  // x follows the target exactly, while y stops at the limit of 5.
  EXPECT_TRUE(EyeIsAt(2, 5));
}

TEST_F(Cameras, MapCameraGlidesToRestAfterADragAndAShakeLeavesNoTrace) {
  const Handle<XMapCamera> map = Spawn<XMapCamera>();
  RunFrames();
  map->StartDrag();
  map->ChangeCameraPos({1, 0, 0});
  RunFrames();
  // One unit in a frame of 0.02 s would be 50 units a second; the drag takes over a fifth of that.
  EXPECT_TRUE(IsNear(map->mVelocity, {10, 0, 0}));
  map->mSmoothTime = 0.5f;
  map->EndDrag();
  RunSeconds(3);
  EXPECT_EQ(map->mState, XMapCamera::NORAML_STATE);
  const Vector3 rest = eye->Position();
  // The drag itself made 1 unit, so anything above 2 shows that the glide added more than another.
  EXPECT_GT(rest.x, 2);

  // The first argument is the duration. Given 0, the shake is still running after 0.5 s and is
  // over after 1.04 s.
  map->StartShake(0, 1, 0, 3);
  RunFrames(25);
  EXPECT_NE(eye->Position().x, rest.x);
  EXPECT_LE(glm::distance(eye->Position(), rest), 0.501f);
  RunFrames(27);
  EXPECT_FALSE(map->isShake);
  // Compared exactly and not by distance, since a small remainder would add up over many shakes.
  EXPECT_EQ(eye->Position(), rest);
}

TEST_F(Cameras, TileControllerMovesFollowsAndGlides) {
  const Handle<MapTileController> map = Spawn<MapTileController>();
  map->StartMoveToPos({10, 0, 0}, 0.2f);
  RunFrames(3);
  // Ten units in 0.2 s is one unit a frame, so this move is linear.
  EXPECT_TRUE(EyeIsAt(3));
  // With a time of 0 the target is reached in the next frame, and the mode is back to 0 at once.
  map->StartMoveToPos({}, 0);
  RunFrames();
  EXPECT_TRUE(EyeIsAt(0));
  EXPECT_TRUE(map->IsMoveMode(0));

  map->SetMapBounds({-4, 4}, {-4, 4});
  map->StartFollow(SceneObject::New()->GetTransform(), {3, 0.5f, 0}, 1);
  RunFrames();
  // EyeIsAt also expects y to be 0, so the 0.5 given for y must not move the eye; the same goes
  // for the 0.9 further down.
  EXPECT_TRUE(EyeIsAt(0.12f));

  map->ResetAll();
  map->StartInertia({500, 0.9f, 0}, 1000);
  RunFrames();
  EXPECT_TRUE(EyeIsAt(4));
  map->StartInertia({-100, 0, 0}, 1);
  RunFrames();
  // -100 units a second make 2 units in a frame, times a damping of 0.87096. That equals 0.001 to
  // the power of 0.02, which leaves a thousandth of the speed after a second.
  EXPECT_TRUE(EyeIsAt(4 - 2 * 0.87096f));
  RunSeconds(1);
  EXPECT_TRUE(map->IsMoveMode(0));
}

TEST_F(Cameras, DragPansGlidesAndIgnoresPressesOnUI) {
  Make("X2DCameraController", R"("touchMove": true)");
  Testing::AddImage(*canvas, {0, 0, 100, 100});
  RunFrames();
  // The press lands on the image, so the whole gesture is ignored, even after the finger has left
  // the image.
  Press({50, 50});
  MoveTo({300, 300});
  Release();
  EXPECT_TRUE(EyeIsAt(0));

  Press({300, 500});
  MoveTo({200, 550}, 2);
  // The camera moves against the finger: 100 pixels to the left are 2 units to the right, and 50
  // pixels on y are -1.
  EXPECT_TRUE(EyeIsAt(2, -1));
  Fling({190, 550});
  RunFrames(24);
  EXPECT_TRUE(EyeIsAt(3.5f, -1));
  Tap({300, 500});
  RunFrames(5);
  EXPECT_TRUE(EyeIsAt(3.5f, -1));
  // The eye stands still after the tap, though IsInertiaMoving goes on answering true.
  EXPECT_EQ(Eval("return c:IsInertiaMoving(), c:IsTouchMoving()"), "true false");

  Press({300, 500});
  MoveTo({300, 450});
  Fling({300, 440});
  // Losing the focus must end the glide at once, so the position is compared exactly.
  Application::SetFocused(false);
  const Vector3 stopped = eye->Position();
  RunFrames(5);
  EXPECT_EQ(eye->Position(), stopped);
}

TEST_F(Cameras, RubberBandResistsAlikeOnBothSidesAndSpringsBack) {
  Make("X2DCameraController", R"("touchMove": true, "touchInertiaDrag": true, "reboundOffset": [1, 0])");
  for (float side : {1.f, -1.f}) {
    eye->SetPosition({8.5f * side, -5.4f, 0});
    Press({300, 500});
    // Outward on y too, where there is no band to divide by.
    MoveTo({300 - 10 * side, 510});
    // The numbers fit a limit of 9.6 with a band 1 wide inside it. The drag of 0.2 is scaled by
    // (9.6 - 8.5) / 1 = 1.1 and gives 0.22; after the release the eye rests at 9.6 - 1 = 8.6.
    EXPECT_TRUE(EyeIsAt(8.72f * side, -5.4f));
    Release();
    RunSeconds(1);
    EXPECT_TRUE(EyeIsAt(8.6f * side, -5.4f));
  }
}

TEST_F(Cameras, ScaleModeAndOffsetsSetTheRange) {
  camera->orthographicSize = 4.8f;
  Make("X2DCameraController", R"("designType": "AutoLarge")");
  // The target lies far outside the range, so the eye ends on the corner and shows the limits. A
  // time of 0 moves it without a frame being run.
  const std::string toCorner = "c:MoveTo({x = 99, y = 99, z = 0}, 0, nil)";
  Eval(toCorner);
  EXPECT_TRUE(EyeIsAt(9.6f, 10.2f));
  Eval("c:AddMoveRangeX({x = 0, y = -1}, false) c:AddMoveRangeX({x = 0, y = -2}, true)");
  // Both changes count at first: 9.6 - 1 - 2 = 6.6.
  EXPECT_TRUE(EyeIsAt(6.6f, 10.2f));
  Eval("c.designType = 4 c.designWidth = 900 c.designHeight = 1000 c.mapHeight = 500 c:InitCamera()" +
       toCorner);
  // After InitCamera only the -2 that was added with true is left. The limit before it, 12.1875,
  // is 15 less 2.8125, and that is 5 * 540 / 960.
  EXPECT_TRUE(EyeIsAt(12.1875f - 2, 10.2f));
  // The 4 assigned above has been replaced by 2, so the field does not keep what was written to
  // it.
  EXPECT_EQ(Eval("return c.designType"), "2");

  const auto adapted = Template::Instantiate(*Template::Parse(
      R"({"components": [{"$type": "Camera"}, {"$type": "X2DCameraAdapter", "designWidth": 2160}]})",
      "test"));
  // 2160 at 100 to a unit is 21.6 units wide. On a screen of 540 by 960 that makes 38.4 high, and
  // half of it is 19.2.
  EXPECT_FLOAT_EQ(adapted->GetComponent<Camera>()->orthographicSize, 19.2f);
}

TEST_F(Cameras, ScriptedMovesIgnoreTheTimeScaleAndOnlyForbiddingOnesSurviveAPress) {
  Make("X2DCameraController", R"("touchMove": true)");
  Time::SetScale(0);
  // The callback raises an error, so a cancelled move that still called back would be noticed. The
  // 7 for z is ignored, as EyeIsAt expects 0.
  Eval("c:MoveTo({x = 4, y = 0, z = 7}, 0.2, function() error('cancelled') end)");
  RunFrames(5);
  Tap({300, 500});
  EXPECT_TRUE(EyeIsAt(3));
  // The last argument forbids touch, so the tap does not cancel this move. Its callback gets the
  // final position and starts a scaling, which needs five more frames after the ten of the move.
  // ScaleTo(2) reads back as 0.5.
  Eval("c:MoveTo({x = 4, y = 0, z = 7}, 0.2, function(at) x = at.x c:ScaleTo(2, 0.1) end, true)");
  Tap({300, 500});
  RunFrames(15);
  EXPECT_EQ(Eval("return x, ('%.3f'):format(c:GetOrthographicScale())"), "4 0.500");

  Eval("c:StopTo({x = 1, y = 2, z = 7}, 0.1, function() waited = true end)");
  RunFrames(10);
  EXPECT_TRUE(EyeIsAt(1, 2));
  // The movement runs on unscaled time but the wait before the callback does not, so with a scale
  // of 0 it cannot end.
  EXPECT_EQ(Eval("return waited"), "nil");
  Time::SetScale(1);
  RunFrames(6);
  EXPECT_EQ(Eval("return waited"), "true");
}

TEST_F(Cameras, LocksAreCountedAndReportPresses) {
  Make("X2DCameraController", R"("touchMove": true)");
  Eval("heard = 0 c:ListenLockMove(true, function(at) heard = heard + at.x end, false)");
  // The rows build on each other: the locks, the eye's position and the sum in heard carry over.
  // Each drag of 50 pixels adds 1 to x if it is allowed, and a press that is reported adds its 300
  // to heard. After two locks one unlock is not enough, and EnableTouchMove(true) also lifts the
  // LockMove two rows above it.
  const std::tuple<const char*, float, const char*> cases[] = {
      {"c:LockTouch() c:LockTouch() c:UnLockTouch()", 0, "300"},
      {"c:UnLockTouch()", 1, "300"},
      {"c:LockMove(true)", 1, "600"},
      {"c:EnableTouchMove(false)", 1, "600"},
      {"c:EnableTouchMove(true)", 2, "600"}};
  for (const auto& [code, x, heard] : cases) {
    Eval(code);
    Press({300, 500});
    MoveTo({250, 500});
    Release();
    EXPECT_TRUE(EyeIsAt(x)) << code;
    EXPECT_EQ(Eval("return heard"), heard) << code;
  }
}

TEST_F(Cameras, MapSettingSlidesOnAfterTheReleaseAndSpringsBack) {
  Make("MapSetting", R"("width": 2280, "springback": true, "distance": 5)");
  Press({300, 500});
  MoveTo({280, 500});
  EXPECT_TRUE(EyeIsAt(0.4f));
  Release();
  RunFrames(10);
  // After the release the step shrinks by 0.1 each frame, from the drag's 0.4 down to nothing.
  EXPECT_TRUE(EyeIsAt(0.4f + 0.3f + 0.2f + 0.1f));

  eye->SetPosition({4, 0, 0});
  RunFrames(2);
  // On the way back the steps grow instead, 0.1 and then 0.2, until the eye stops at 3 without
  // passing it.
  EXPECT_TRUE(EyeIsAt(4 - 0.1f - 0.2f));
  RunFrames(5);
  EXPECT_TRUE(EyeIsAt(3));
}

TEST_F(Cameras, MoveCameraStaysWithinTheBackground) {
  AddSprite(nullptr, 14.8f, "bg");
  const Handle<Transform> mover = Make("MoveCamera");
  Press({300, 500});
  MoveTo({250, 500});
  Release();
  RunFrames(5);
  // The component moves its own object here. The background leaves (14.8 - 10.8) / 2 = 2 units of
  // room, and the object stops 0.02 short of that.
  EXPECT_TRUE(IsNear(mover->Position(), {1.98f, 0, 0}));
}

TEST_F(Cameras, WrappingLayerHidesTheCamerasWrapAndCoversAJump) {
  const Handle<Transform> root =
      Make("MapUnlimitedCamera", R"("isAutoMove": true, "moveSpeed": 50000, "mapWidth": 3080)");
  const Handle<Transform> layer = Make("MapDynamicLayer", R"("layerWidth": 2080, "blockWidth": 2080)", root);
  const Handle<Transform> follower = Make("MapFollowLayer", "", root);
  AddSprite(layer, 20.8f);
  RunFrames(3);
  // The camera makes 10 units a frame and the layer half of that: 30 and 15 after three frames.
  EXPECT_TRUE(IsNear(layer->Position(), {15, 0, 0}));
  ExpectChildrenAt(layer, {-20.8f, 0, 20.8f});
  RunFrames();
  // The fourth frame reaches 40 and wraps by the map's 30.8 to 9.2. The layer wraps along, so the
  // distance between them is 20, half of 40, as if nothing had happened.
  EXPECT_TRUE(EyeIsAt(9.2f));
  EXPECT_EQ(follower->Position(), eye->Position());
  EXPECT_NEAR(eye->Position().x - layer->Position().x, 20, 0.002f);

  root->GetComponent<MapUnlimitedCamera>()->isAutoMove = false;
  eye->SetPosition({200, 0, 0});
  RunFrames();
  // These are 4, 5 and 6 times the block's 20.8: a jump over several blocks has to be covered in
  // one frame.
  ExpectChildrenAt(layer, {83.2f, 104, 124.8f});
  eye->SetPosition({-60, 0, 0});
  RunFrames();
  ExpectChildrenAt(layer, {-20.8f, 0, 20.8f});

  Make("MapUnlimitedLayer", R"("blockWidth": 0)", root);
  RunFrames(2);
  // Two frames bring a single error, so the bad width is not reported again each frame.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("blockWidth")));
}

TEST_F(Cameras, ParallaxStripSwapsAtTheCentreAndAfterEachRepetition) {
  const Handle<Transform> layer =
      Make("X2DLayerController", R"("initLoop": true, "layerWidth": 2040, "layerLoopWidth": 1000)");
  // Set after Make, because the sprite needs the layer as its parent, but before the first frame
  // is run.
  layer->GetComponent<X2DLayerController>()->layerSprites = {AddSprite(layer, 10)};
  for (const auto& [x, left] : {std::pair(19.f, 0.f), {21, 10}, {19, 0}, {-1, -10}}) {
    eye->SetPosition({x, 3, 0});
    RunFrames();
    EXPECT_TRUE(IsNear(layer->Position(), {x / 2, 0, 0}));
    // The layer follows at half speed, so the camera stands at x / 2 within it. The left copy lies
    // at that value rounded down to a multiple of 10: 9.5 gives 0, 10.5 gives 10 and -0.5 gives
    // -10.
    ExpectChildrenAt(layer, {left, left + 10});
  }
}

TEST_F(Cameras, LayerObjectsRepeatNodesTiltAndScalersShrink) {
  const Handle<Transform> cloud =
      Make("X2DLayerObject", R"("autoMove": true, "repeatMove": true, "onceTime": 4, "toPos": [8, 0, 5])");
  const Handle<Transform> node = Make("X2DMapNode", R"("camAngle": 60, "nodeDepth": 1)");
  const Handle<Transform> scaled = Make("X2DObjectScaler");
  node->SetPosition({1, 2, 3});
  scaled->SetPosition({0, 2, 0});
  RunFrames(5);
  // The z of 5 in toPos has no effect on the position.
  EXPECT_TRUE(IsNear(cloud->Position(), {2, 0, 0}));
  EXPECT_TRUE(IsNear(node->Position(), {1, -1.732f, 17}));
  EXPECT_TRUE(IsNear(scaled->LocalScale(), Vector3(0.5f)));
  scaled->SetPosition({0, 0, 50});
  RunFrames();
  // Far away the scale is exactly 0 and does not turn negative.
  EXPECT_EQ(scaled->LocalScale(), Vector3(0));
}

TEST_F(Cameras, MoverWalksItsPathAndStopsOnTheLastPoint) {
  const Handle<Transform> walker = Make("X2DObjectMover");
  // Without points there is nothing to walk, and starting is harmless.
  EXPECT_EQ(Eval("c:StartPathMove(1) return c:IsMoving()"), "false");
  Eval(
      "c:AddPathPoint({x = 2, y = 0, z = 0}, true) c:AddPathPoint({x = 2, y = 2.5, z = 0}, false) "
      "c:StartPathMove(50)");
  RunFrames(3);
  Eval("c:PauseMove(true)");
  RunFrames(3);
  // A speed of 50 is 1 unit a frame: two frames along x, then one up. The three paused frames add
  // nothing.
  EXPECT_TRUE(IsNear(walker->Position(), {2, 1, 0}));
  Eval("c:PauseMove(false)");
  RunFrames(3);
  EXPECT_EQ(Eval("c:UpdatePos() return c:IsMoving()"), "false");
  // Only 1.5 units are left for three frames, so the mover has to stop on the point itself and not
  // step past it.
  EXPECT_EQ(walker->Position(), Vector3(2, 2.5f, 0));
}

TEST_F(Cameras, NumbersThatAreNotFiniteAreRefusedAtTheCallAndLeaveNoTrace) {
  struct Case {
    const char* type;
    const char* call;
    const char* parameter;
    // Still true after the refusal.
    const char* unchanged;
  };
  // In Lua 0/0 is NaN and 1/0 is infinity. An error ends the chunk, so a refused AddPathPoint also
  // keeps the StartPathMove behind it from running.
  const Case cases[] = {
      {"XMapCamera", "c:StartShake(1, 0/0, 1, 3)", "shakeIntensityX", "not c.isShake"},
      {"XMapCamera", "c:StartShake(1/0, 1, 1, 3)", "duration", "not c.isShake"},
      {"XMapCamera", "c:SetCameraPos({x = 0/0, y = 0, z = 0}, 0)", "pos", "c:GetCameraPos().x == 0"},
      {"XMapCamera", "c:StartNormal({x = 1, y = -1/0, z = 0}, 0)", "pos", "c.mState == 0"},
      {"MapTileController", "c:StartMoveToPos({x = 1, y = 0, z = 0}, 0/0)", "time", "c:IsMoveMode(0)"},
      {"X2DObjectMover", "c:AddPathPoint({x = 1, y = 0, z = 0}, true) c:StartPathMove(0/0)", "speed",
       "not c:IsMoving()"},
      {"X2DObjectMover", "c:AddPathPoint({x = 0/0, y = 0, z = 0}, true) c:StartPathMove(1)", "point",
       "not c:IsMoving()"},
      {"X2DCameraController", "c:MoveTo({x = 0/0, y = 0, z = 0}, 0, nil)", "pos", "c.CameraPos.x == 0"},
      {"X2DCameraController", "c:ScaleTo(1/0, 0, nil)", "scale", "c:GetOrthographicScale() > 0.99"},
      {"XApp.Move", "c:Init({x = 0/0, y = 0, z = 0}, 1)", "PointEnd", "true"},
  };
  for (const auto& [type, call, parameter, unchanged] : cases) {
    SCOPED_TRACE(call);
    const Handle<Transform> object = Make(type);
    RunFrames();
    EXPECT_THAT(ErrorOf(call), testing::AllOf(testing::HasSubstr("must be finite"),
                                              testing::HasSubstr(Concat("(parameter '", parameter, "')"))));
    // Gives a bad value that was stored in spite of the error time to reach a transform.
    RunFrames(3);
    EXPECT_EQ(Eval(Concat("return ", unchanged)), "true");
    EXPECT_TRUE(IsFinite(eye->Position()) && IsFinite(object->Position()));
    // Otherwise the controllers of earlier rows would go on moving the same camera.
    DestroyNow(object->GetSceneObject());
  }
}

TEST_F(Cameras, CameraControllersWithoutACameraSayWhatTheyNeedAndWaitForIt) {
  camera->GetSceneObject()->SetTag("Untagged");
  Expose("camera", camera);
  Eval("pan = Engine.SceneObject.New('Pan'):AddComponent(XFrameWork.X2DCameraController)");
  Eval("map = Engine.SceneObject.New('Map'):AddComponent(XFrameWork.XMapCamera)");
  // Each controller warns once when it is added and finds no camera, in the order of creation.
  EXPECT_THAT(TakeLines(LogType::Warning),
              testing::ElementsAre(testing::HasSubstr("X2DCameraController on 'Pan' has no camera"),
                                   testing::HasSubstr("XMapCamera on 'Map' has no camera")));
  const char* const needing[] = {"pan:MoveTo({x = 1, y = 0, z = 0}, 0, nil)",
                                 "pan:ScaleTo(2, 0, nil)",
                                 "pan:GetOrthographicScale()",
                                 "pan:InitCamera()",
                                 "map:ChangeCameraPos({x = 1, y = 0, z = 0})",
                                 "map:StartDrag()"};
  for (const char* call : needing) {
    EXPECT_THAT(ErrorOf(call), testing::AllOf(testing::HasSubstr("has no camera"),
                                              testing::HasSubstr("tag a camera MainCamera")))
        << call;
  }
  // Touches have to be ignored without a camera, unlike the calls above, which raise errors.
  Press({270, 480});
  InputFeed::TouchMove(0, {300, 480});
  RunFrames();
  Release();
  RunFrames();
  EXPECT_TRUE(EyeIsAt(0));
  EXPECT_EQ(Eval("return pan.Cam"), "nil");

  // There are two ways to supply the camera later: assign it and call InitCamera, or tag it and
  // call DoInit.
  Eval("pan.SceneCamera = camera pan:InitCamera() pan:MoveTo({x = 1, y = 0, z = 0}, 0, nil)");
  EXPECT_TRUE(EyeIsAt(1));
  camera->GetSceneObject()->SetTag("MainCamera");
  Eval("map:DoInit() map:ChangeCameraPos({x = 2, y = 0, z = 0})");
  EXPECT_TRUE(EyeIsAt(2));
}

}  // namespace
}  // namespace XFrameWork
