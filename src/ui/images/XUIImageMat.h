#pragma once

#include "engine/ui/UIImage.h"

namespace XFrameWork {

// Sets and animates the material of the image on its object. That material is shared with its other users.
class XUIImageMat : public Engine::Component {
 public:
  static Engine::Handle<XUIImageMat> Get(Engine::SceneObject& object);

  void OnSetFloatVlaue(const std::string& key, float value);
  // From `value` to `value2` in `time` seconds. It replaces the running transition, as UpdateMove does.
  void OnSetLerpVlaue(const std::string& key, float value, float value2, float time);
  // The speed of all transitions from now on.
  void OnSkipVlaue(float times) { _times = times; }
  void CutIndexMaterial(int index);
  // Slides the y offset of "_tex" to `index2` hundredths, in the material that the image started with.
  void UpdateMove(int index1, int index2);

  void OnStart() override;
  void OnUpdate() override;

  static void Describe(Engine::Class<XUIImageMat, Engine::Component>& c);

  std::vector<Engine::Handle<Engine::Material>> materialArr;

 private:
  enum class Transition { None, Float, Offset };

  Engine::UIImage& RequireImage();
  void Begin(Transition transition, float from, float to, float seconds);
  void Advance();
  float CurrentValue() const;
  void UpdateFloat();
  void UpdateOffset();

  Transition mTransition = Transition::None;
  float _currentLerpTime = 0;
  float _lerpTime = 0;
  std::string _keyStr;
  float _lerpVlaue1 = 0;
  float _lerpVlaue2 = 0;
  float _times = 1;
  Engine::Handle<Engine::UIImage> imagerMat;
  Engine::Handle<Engine::Material> mat;
};

}  // namespace XFrameWork
