#pragma once

#include <variant>

#include "engine/anim/Tween.h"
#include "engine/script/LuaValue.h"

namespace XFrameWork {

// Drives script functions from tweens. Curve data is nil (linear), an `Engine.Curve`, a table of six numbers
// for each key or, where it eases a tween, an `Engine.Ease`. Main thread only.
class XTweenUtil {
 public:
  using Function = Engine::Callback<void(float value)>;
  using Numbers = std::vector<float>;
  using TableContents =
      std::variant<Numbers, std::vector<std::string>, std::vector<bool>, std::vector<Numbers>, std::string>;

  static void Describe(Engine::Class<XTweenUtil>& c);

  // Appends a count from 0 to `seconds` that takes as long. A failure of the callback is the tween's to
  // report.
  static void Nest(Engine::Sequence& sequence, float seconds, Function callback,
                   const Engine::LuaValue& curveData);
  // In these three, a failure of `func` is logged as a warning.
  static void To(Engine::Sequence& sequence, float from, float to, float duration, Function func,
                 const Engine::LuaValue& curveData);
  // With the default ease, playing by itself.
  static Engine::TweenPtr NumberTo(float from, float to, float duration, Function func);
  // Appends a step that reports the curve's values, from its first key to its last.
  static void Curve(Engine::Sequence& sequence, const Engine::LuaValue& curveData, Function func);
  // The time of the last key.
  static float CurveTime(const Engine::LuaValue& data);

  static void SetEase(Engine::Tween& tween, const Engine::LuaValue& data);
  static Engine::Curve ToCurve(const Engine::LuaValue& data);
  static Engine::TweenPtr Curve2Tween(const Engine::Curve& curve, Function func);
  // By the type of the first element. An empty table gives no texts; an unsupported type is logged and gives
  // "ERROR".
  static TableContents ReadLuaTab(const Engine::LuaTable& tab);
  // The engine's keys have no weights, so those are 0.
  static Numbers CurveToArray(const Engine::Curve& curve);
  static Engine::Curve ArrayToCurve(const Numbers& arr);
};

}  // namespace XFrameWork
