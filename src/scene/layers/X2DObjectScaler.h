#pragma once

#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Feigns perspective: scales its object by its z, which starts out as its y.
class X2DObjectScaler final : public Engine::Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

  static void Describe(Engine::Class<X2DObjectScaler, Engine::Component>& c);

  // Read once, before the first frame. With equal depths the scale is `fromScale` everywhere.
  float fromZ = -2;
  float toZ = 2;
  float fromScale = 1;
  float toScale = 0.5f;

 private:
  void ScaleFor(float z);

  // The scale is mLineK * z + mLineB.
  float mLineK = 0;
  float mLineB = 0;
  float mCurLineZ = 0;
};

}  // namespace XFrameWork
