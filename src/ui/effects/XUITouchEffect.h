#pragma once

#include "engine/base/Callback.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Input.h"
#include "engine/particles/TrailRenderer.h"
#include "ui/pool/XSimplePool.h"

namespace XFrameWork {

// Shows a pooled effect wherever the screen is touched, and drags a trail along with the first finger. It
// reads the input itself, whatever the UI does with it. Positions are screen points.
class XUITouchEffect final : public Engine::Component {
 public:
  using OnTouchDelegate = Engine::Callback<void()>;

  static Engine::Handle<XUITouchEffect> Instance() { return gInstance; }
  // At the finger, when exactly one is down.
  static void DoPlayTouchEffect();

  void PlayTouchEffect(Engine::Vector3 position);
  // Acts on the effects that are out of the pool.
  void ShowTouchEffect(bool show);
  void StartDragEffect(Engine::Vector3 position);
  void MoveDragEffect(Engine::Vector3 position);
  void CancelDragEffect();
  void UpdateDragTrailList();
  void ClearDragTail();

  void SetEnableTouchEffect(bool enable);
  void SetDragObject(const Engine::Handle<Engine::SceneObject>& object);
  void SetEnableDrag(bool enable);

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<XUITouchEffect, Engine::Component>& c);

  Engine::Handle<Engine::Camera> uiCamera;
  // Seconds of game time until an effect goes back to the pool.
  float effectWaitTime = 0;
  bool isDragActive = false;
  OnTouchDelegate TouchDelegate;
  Engine::Handle<XSimplePool> effectPool;

 private:
  bool CanPlay() const { return uiCamera && effectPool && _enableTouchEffect; }
  bool CanDrag() const { return CanPlay() && _enableDrag && _dragObject; }
  void Place(const Engine::Handle<Engine::SceneObject>& object, Engine::Vector3 position) const;
  Engine::Task ReturnLater(Engine::Handle<Engine::SceneObject> effect);
  void FollowTouch(Engine::Touch touch);
  void FollowMouse();
  void Press(Engine::Vector3 position);
  void OnApplicationFocus(bool hasFocus);

  static inline Engine::Handle<XUITouchEffect> gInstance;

  bool _enableTouchEffect = true;
  bool _enableDrag = false;
  Engine::Handle<Engine::SceneObject> _dragObject;
  std::vector<Engine::Handle<Engine::SceneObject>> effectList;
  std::vector<Engine::Handle<Engine::TrailRenderer>> dragTrailList;
};

}  // namespace XFrameWork
