/*
 * Projects the hero's position plus an offset through the scene camera, holds the bubble inside
 * the screen margins, and maps that screen point through the UI camera to a world position.
 * Whatever the clamping takes away sideways goes to the pointer, which slides the same way. SetUp
 * has to find the pointer before Place can move it, while Place does nothing until the hero and
 * both cameras are there.
 */
#include "scene/hud/BubbleAnimation.h"

#include "engine/host/Screen.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// The lower bound first, so that a bubble wider than the screen sits at its left margin.
float ClampLowFirst(float value, float low, float high) {
  if (value < low) return low;
  return value > high ? high : value;
}

// The upper bound first, as the pointer wants it.
float ClampHighFirst(float value, float low, float high) {
  if (value > high) return high;
  return value < low ? low : value;
}

// The limit is on the squared length, so positions less than 0.00001 apart count as equal.
bool Differs(Vector3 a, Vector3 b) { return SqrLength(a - b) >= 1e-10f; }

}  // namespace

void BubbleAnimation::Init(const Handle<Transform>& heroTran, const Handle<Camera>& uiCamera,
                           const Handle<Camera>& sceneCamera, Vector3 offset) {
  mHeroTran = heroTran;
  mUiCamera = uiCamera;
  mSceneCamera = sceneCamera;
  mOffset = offset;
  SetUp();
  Place();
}

void BubbleAnimation::OnStart() {
  SetUp();
  Place();
}

// Runs from both Init and OnStart. A repeat after the pointer has slid does no harm, because
// PlacePointer changes only x and reads only y and z of the default.
void BubbleAnimation::SetUp() {
  mAngle = GetTransform()->Find("angleRoot/angle");
  if (!mAngle) return;
  if (const RectTransform* rect = RectTransform::Of(mAngle.Get())) mAngleHeight = rect->GetRect().height;
  mAngleDefaultPos = mAngle->LocalPosition();
}

void BubbleAnimation::Place() {
  if (!mHeroTran || !mUiCamera || !mSceneCamera) return;
  if (!mCacheRect) mCacheRect = RectTransform::Of(GetTransform().Get());
  const Vector2 size = mCacheRect ? mCacheRect->GetRect().Size() : Vector2(0);
  const Vector3 hero = mHeroTran->Position();
  const Vector3 screen = mSceneCamera->WorldToScreenPoint({hero.x + mOffset.x, hero.y + mOffset.y, 0});
  Vector3 clamped = screen;
  if (mWithinWin) {
    const Vector2 screenSize(Screen::Size());
    // A bubble 300 wide on a screen 1080 wide has a half of 150 + 20 = 170, so its centre stays
    // between 170 and 910.
    const Vector2 half = size * 0.5f + kMargin;
    clamped.x = ClampLowFirst(screen.x, half.x, screenSize.x - half.x);
    clamped.y = ClampLowFirst(screen.y, half.y, screenSize.y - half.y);
  }
  PlacePointer(screen.x - clamped.x, size.x);
  const Vector3 target = mUiCamera->ScreenToWorldPoint(clamped);
  const Handle<Transform> transform = GetTransform();
  if (!Differs(transform->Position(), target)) return;
  transform->SetPosition(target);
  // Raised by the pointer's height, so the bubble never rests on target and is placed again each frame.
  transform->SetLocalPosition(transform->LocalPosition() + Vector3(0, mAngleHeight, 0));
}

void BubbleAnimation::PlacePointer(float leaning, float width) {
  if (!mAngle) return;
  // Zero leaning means no sideways clamping. With width 300 and the hero at screen x 50, the
  // bubble is held at 170, leaning is -120, and the pointer goes to -120 + 150 - 15 = 15.
  const float x = ClampHighFirst(leaning + width * 0.5f - kPointerInset, mAngleMin, mAngleMax);
  const Vector3 wanted(x, mAngleDefaultPos.y, mAngleDefaultPos.z);
  if (Differs(mAngle->LocalPosition(), wanted)) mAngle->SetLocalPosition(wanted);
}

void BubbleAnimation::Describe(Class<BubbleAnimation, Component>& c) {
  c.Field<&BubbleAnimation::mHeroTran>("mHeroTran", Stored);
  c.Field<&BubbleAnimation::mUiCamera>("mUiCamera", Stored);
  c.Field<&BubbleAnimation::mSceneCamera>("mSceneCamera", Stored);
  c.Field<&BubbleAnimation::mOffset>("mOffset", Stored);
  c.Field<&BubbleAnimation::mAngle>("mAngle", Stored);
  c.Field<&BubbleAnimation::mAngleDefaultPos>("mAngleDefaultPos", Stored);
  c.Field<&BubbleAnimation::mAngleMax>("mAngleMax", Stored);
  c.Field<&BubbleAnimation::mAngleMin>("mAngleMin", Stored);
  c.Field<&BubbleAnimation::mWithinWin>("mWithinWin", Stored);
}
ENGINE_CLASS(BubbleAnimation);

}  // namespace XFrameWork
