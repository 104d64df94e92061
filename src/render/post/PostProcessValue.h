#pragma once

#include <variant>

#include "engine/base/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/script/LuaValue.h"

namespace XFrameWork {

// A value for a post effect. Whether it is what its type says is found out when it is applied.
struct PostProcessValue {
  // Of valueType. A parameter is one of the blur itself; the others are properties of the material.
  enum Type { kParameter, kInteger, kFloat, kColor, kVector };

  // A TypeError that names the key, when it is something else.
  float AsNumber(std::string_view key) const;
  Engine::Color AsColor(std::string_view key) const;
  Engine::Vector4 AsVector(std::string_view key) const;

  Engine::LuaValue GetValue() const;
  void SetValue(const Engine::LuaValue& given);

  static void Describe(Engine::Class<PostProcessValue>& c);

  int valueType = kInteger;
  std::variant<Engine::LuaValue, double, Engine::Color, Engine::Vector4> value;
};

struct PostProcessValueGroup {
  using Values = Engine::OrderedMap<std::string, std::shared_ptr<PostProcessValue>>;

  // A key that is there is an ArgumentError.
  void AddValue(const std::string& key, int valueType, const Engine::LuaValue& value);
  void ClearValues() { values.clear(); }

  static void Describe(Engine::Class<PostProcessValueGroup>& c);

  Values values;
};

}  // namespace XFrameWork
