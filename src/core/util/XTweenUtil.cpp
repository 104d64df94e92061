/*
 * Builds tweens that hand their values to script functions, and turns curve data from scripts into
 * eases and curves. Nest, To and Curve each make a tween and pass it to AppendEased, which gives
 * it an ease and puts it into the caller's sequence. Curve data goes through ToCurve, which reads
 * a table with ReadLuaTab and passes the numbers on to ArrayToCurve. Nothing is kept between
 * calls; what lives on is in the tweens.
 */
#include "core/util/XTweenUtil.h"

#include "core/log/XLog.h"
#include "core/math/XBezier.h"
#include "engine/script/Class.h"

namespace XFrameWork {
namespace {

using namespace Engine;

// Stops an Error before it reaches the tween, so that one failing value does not keep the later
// ones from being reported. Exceptions of other types still pass through.
void CallGuarded(const XTweenUtil::Function& func, float value) {
  try {
    func(value);
  } catch (const Error& error) {
    XLog::LogWarning("Tween call back error =", error.Message());
  }
}

// A tween plays by itself, so one that does not get into the sequence has to be killed.
void AppendEased(Sequence& sequence, const TweenPtr& tween, const LuaValue& curveData) {
  try {
    // The ease comes first, so curve data that cannot be read throws before the sequence has taken
    // the tween.
    XTweenUtil::SetEase(*tween, curveData);
    sequence.Append(tween);
  } catch (const Error&) {
    tween->Kill();
    throw;
  }
}

}  // namespace

void XTweenUtil::Nest(Sequence& sequence, float seconds, Function callback, const LuaValue& curveData) {
  // The callback goes in without CallGuarded, unlike those of the other builders. With nil curve
  // data the value equals the seconds gone by; an ease or curve bends that count but not the
  // duration.
  AppendEased(sequence, Tween::Float(0, seconds, seconds, std::move(callback)), curveData);
}

void XTweenUtil::To(Sequence& sequence, float from, float to, float duration, Function func,
                    const LuaValue& curveData) {
  AppendEased(sequence, NumberTo(from, to, duration, std::move(func)), curveData);
}

TweenPtr XTweenUtil::NumberTo(float from, float to, float duration, Function func) {
  return Tween::Float(from, to, duration, [func](float value) { CallGuarded(func, value); });
}

void XTweenUtil::Curve(Sequence& sequence, const LuaValue& curveData, Function func) {
  // The ease has to be linear because the tween's value is the time at which the curve is read.
  // Any other ease would distort the timing that the keys lay down.
  AppendEased(sequence, Curve2Tween(ToCurve(curveData), std::move(func)), LuaValue::From(Ease::Linear));
}

float XTweenUtil::CurveTime(const LuaValue& data) { return ToCurve(data).EndTime(); }

void XTweenUtil::SetEase(Tween& tween, const LuaValue& data) {
  // A number picks one of the engine's eases; everything else, nil included, is left to ToCurve.
  if (data.GetKind() == LuaValue::Kind::Number) {
    tween.SetEase(data.As<Ease>());
  } else {
    tween.SetEase(ToCurve(data));
  }
}

Engine::Curve XTweenUtil::ToCurve(const LuaValue& data) {
  if (!data) return ArrayToCurve({});
  if (data.GetKind() != LuaValue::Kind::Table) return data.As<Engine::Curve>();
  const TableContents contents = ReadLuaTab(data.As<LuaTable>());
  // An empty table ends here too, since ReadLuaTab gives it back as a list of texts: nil means
  // linear, but {} is a TypeError.
  if (!std::holds_alternative<Numbers>(contents)) throw TypeError("curve data must be a table of numbers");
  return ArrayToCurve(std::get<Numbers>(contents));
}

TweenPtr XTweenUtil::Curve2Tween(const Engine::Curve& curve, Function func) {
  // The first key is read on the next line, which is undefined for an empty list.
  if (curve.keys.empty()) throw ArgumentError("curve", "the curve has no keys");
  const float first = curve.keys.front().time, last = curve.EndTime();
  // The value runs over the curve's own time: keys from 0.5 to 2 give a tween from 0.5 to 2 that
  // lasts 1.5 seconds. The curve and the function are captured by copy, as the tween outlives this
  // call.
  return Tween::Float(first, last, last - first,
                      [curve, func](float time) { CallGuarded(func, curve.Evaluate(time)); });
}

XTweenUtil::TableContents XTweenUtil::ReadLuaTab(const LuaTable& tab) {
  // Only index 1, the first in Lua, is looked at. A table with nothing there counts as empty, even
  // if it has entries under other keys.
  switch (const LuaValue::Kind kind = tab.Get<LuaValue>(1).GetKind()) {
    case LuaValue::Kind::Number: return tab.As<Numbers>();
    case LuaValue::Kind::Nil: return std::vector<std::string>();
    case LuaValue::Kind::String: return tab.As<std::vector<std::string>>();
    case LuaValue::Kind::Bool: return tab.As<std::vector<bool>>();
    case LuaValue::Kind::Table: return tab.As<std::vector<Numbers>>();
    default:
      // This does not throw. The text returned is an alternative of its own in the variant, which
      // lets ToCurve refuse it.
      XLog::LogError("not support lua table type = ",
                     kind == LuaValue::Kind::Function ? "function" : "userdata");
      return std::string("ERROR");
  }
}

XTweenUtil::Numbers XTweenUtil::CurveToArray(const Engine::Curve& curve) {
  Numbers numbers;
  // A key at time 0 with value 1 and tangents 0 and 2 becomes 0, 1, 0, 2, 0, 0. ArrayToCurve takes
  // a flat list too, so the order matters.
  for (const auto& key : curve.keys)
    numbers.insert(numbers.end(), {key.time, key.value, key.inTangent, key.outTangent, 0, 0});
  return numbers;
}

Engine::Curve XTweenUtil::ArrayToCurve(const Numbers& arr) { return XBezier::ArrayToCurve(arr); }

void XTweenUtil::Describe(Class<XTweenUtil>& c) {
  c.Publish("XFrameWork.XTweenUtil");
  c.Constructor<>();
  c.Method<&XTweenUtil::Nest>("Nest");
  c.Method<&XTweenUtil::To>("To");
  c.Method<&XTweenUtil::NumberTo>("NumberTo");
  c.Method<&XTweenUtil::Curve>("Curve");
  c.Method<&XTweenUtil::CurveTime>("CurveTime");
}
ENGINE_CLASS(XTweenUtil);

}  // namespace XFrameWork
