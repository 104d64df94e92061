/*
 * Builds small UI trees for tests and drives them with a simulated finger. The Add helpers put
 * rectangles, images and layout elements under a parent, and AreaOf with IsArea checks where they
 * end up. In the fixture, Press, MoveTo and Release each feed touch 0 and then run frames so that
 * the UI handles the input; mFinger carries the last position from one call to the next.
 */
#include "support/UITest.h"

#include "engine/events/EventSystem.h"
#include "engine/host/InputFeed.h"
#include "engine/ui/UIRaycaster.h"

namespace Testing {

using namespace Engine;

namespace {

MATCHER_P2(IsNearArea, expected, tolerance, "is near " + expected.ToString()) {
  // The larger of the position and size errors on each axis must be within the tolerance.
  const Vector2 error =
      glm::max(glm::abs(arg.Min() - expected.Min()), glm::abs(arg.Size() - expected.Size()));
  return error.x <= tolerance && error.y <= tolerance;
}

}  // namespace

Handle<Canvas> AddCanvas() {
  const Handle<SceneObject> object = SceneObject::New("Canvas");
  object->AddComponent<UIRaycaster>();
  return object->AddComponent<Canvas>();
}

Handle<RectTransform> AddRect(const Component& parent, Rect area, std::string name) {
  const Handle<RectTransform> rect = RectTransform::New(std::move(name), parent.GetTransform());
  // With both anchors at the parent's bottom left corner, the offsets are plain distances from it,
  // and the rectangle keeps its size if the parent is resized.
  rect->SetAnchors({}, {});
  rect->SetOffsets(area.Min(), area.Max());
  return rect;
}

Handle<UIImage> AddImage(const Component& parent, Rect area, Color color) {
  const Handle<UIImage> image = Add<UIImage>(AddRect(parent, area, "Image"));
  image->SetColor(color);
  return image;
}

Handle<LayoutElement> AddElement(const Component& parent, Vector2 preferred) {
  const Handle<LayoutElement> element =
      Add<LayoutElement>(RectTransform::New("Element", parent.GetTransform()));
  for (Axis axis : kAxes) element->SetPreferredSize(axis, preferred[axis]);
  return element;
}

Rect AreaOf(const Component& component) {
  const auto corners = component.GetTransform().As<RectTransform>()->WorldCorners();
  // Corners 0 and 2 are opposite: bottom left and top right.
  return Rect::FromMinMax(corners[0], corners[2]);
}

testing::Matcher<Rect> IsArea(Rect expected, float tolerance) { return IsNearArea(expected, tolerance); }

UITest::UITest() : canvas(AddCanvas()) { Spawn<EventSystem>("Events"); }

void UITest::Press(Vector2 at) {
  InputFeed::TouchDown(0, mFinger = at);
  RunFrames();
}

void UITest::MoveTo(Vector2 to, int frames) {
  const Vector2 from = std::exchange(mFinger, to);
  for (int frame = 1; frame <= frames; ++frame) {
    // Going from x = 0 to 30 in 3 frames touches 10, 20 and 30; the last step lands exactly on
    // `to`.
    InputFeed::TouchMove(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    RunFrames();
  }
}

void UITest::Release() {
  InputFeed::TouchUp(0);
  RunFrames();
}

void UITest::Tap(Vector2 at) {
  // Press runs its frame before the release is fed, so down and up arrive in separate frames.
  Press(at);
  Release();
}

}  // namespace Testing
