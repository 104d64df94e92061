#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIImage.h"
#include "support/EngineTest.h"

namespace Testing {

// An overlay canvas that takes pointer events; one unit is one pixel.
Engine::Handle<Engine::Canvas> AddCanvas();
// A rectangle at that area of its parent, counted from the parent's bottom left.
Engine::Handle<Engine::RectTransform> AddRect(const Engine::Component& parent, Engine::Rect area,
                                              std::string name = "Rect");
Engine::Handle<Engine::UIImage> AddImage(const Engine::Component& parent, Engine::Rect area,
                                         Engine::Color color = Engine::kWhite);
// A child that wants that size from a layout group.
Engine::Handle<Engine::LayoutElement> AddElement(const Engine::Component& parent, Engine::Vector2 preferred);
// Where a rectangle lies in the world, which under AddCanvas is the screen.
Engine::Rect AreaOf(const Engine::Component& component);
testing::Matcher<Engine::Rect> IsArea(Engine::Rect expected, float tolerance = 0.01f);

template <class T>
Engine::Handle<T> Add(const Engine::Handle<Engine::Component>& beside) {
  return beside->GetSceneObject()->AddComponent<T>();
}

// The fixture for UI that is touched but not looked at: a canvas, an event system and one finger.
class UITest : public EngineTest {
 public:
  UITest();

  void Press(Engine::Vector2 at);
  // In equal steps, one in each frame.
  void MoveTo(Engine::Vector2 to, int frames = 1);
  void Release();
  void Tap(Engine::Vector2 at);

  Engine::Handle<Engine::Canvas> canvas;

 private:
  Engine::Vector2 mFinger;
};

}  // namespace Testing

namespace Engine {
inline void PrintTo(const Rect& rect, std::ostream* out) { *out << rect.ToString(); }
}  // namespace Engine
