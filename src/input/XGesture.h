#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Camera;
}

namespace XFrameWork {

// Scripts know it as XSimpleTouch.SwipeType.
enum class SwipeType { None, Left, Right, Up, Down, Other };

// What a gesture handler is told. It is reset and reused as soon as the handlers return.
struct XGesture {
  void Reset() { *this = {}; }
  Engine::Vector3 GetTouchToWordlPoint(const Engine::Camera& camera, float z) const;
  // Of the swipe vector, in degrees counter-clockwise from the x axis.
  float GetSwipeOrDragAngle() const;
  bool IsInRect(Engine::Rect rect) const { return rect.Contains(position); }

  static void Describe(Engine::Class<XGesture>& c);

  // -1 for a pair of fingers, whose positions are their midpoint.
  int fingerIndex = 0;
  int touchCount = 0;
  Engine::Vector2 startPosition;
  Engine::Vector2 position;
  Engine::Vector2 deltaPosition;
  float actionTime = 0;
  float deltaTime = 0;
  SwipeType swipe = SwipeType::None;
  float swipeLength = 0;
  Engine::Vector2 swipeVector;
  float deltaPinch = 0;
  float twistAngle = 0;
  Engine::Handle<Engine::SceneObject> pickObject;
  Engine::Handle<Engine::SceneObject> otherReceiver;
};

}  // namespace XFrameWork
