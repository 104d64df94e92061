#pragma once

#include <string>
#include <string_view>

#include "engine/base/Enum.h"

namespace Engine {

// The shortest digits that read back as the same number: "5", "0.1", "1E+20", "NaN", "-Infinity".
std::string FloatText(float value);
std::string FloatText(double value);

// Specialise this for a type that cannot be given a ToString member.
template <class T>
struct TextForm;

// The one place that turns a value into text: "True" and "False", enumerator names, shortest floats,
// an object's ToString(), and "" for whatever is absent.
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_null_pointer_v<T>) {
    return {};
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return FloatText(value);
  } else if constexpr (std::is_enum_v<T>) {
    return EnumOf(typeid(T)).NameOf(static_cast<int64_t>(value));
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (requires { *value; }) {
    return value ? ToText(*value) : std::string();
  } else {
    return TextForm<T>::Of(value);
  }
}

// The text forms of the values, with nothing between them.
template <class... Values>
std::string Concat(const Values&... values) {
  std::string text;
  ((text += ToText(values)), ...);
  return text;
}

}  // namespace Engine
