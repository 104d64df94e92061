#pragma once

#include "engine/script/Class.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

template <class T, auto Get, auto Set, Axis axis>
struct AxisAccess {
  using Value = std::remove_cvref_t<decltype((std::declval<T&>().*Get)(axis))>;
  static Value Read(T& self) { return (self.*Get)(axis); }
  static void Write(T& self, Value value) { (self.*Set)(axis, value); }
};

// For descriptions: a script property for each axis, from a getter and a setter that take the axis first.
template <auto Get, auto Set, class T>
void AxisProperties(Members<T>& c, std::string_view horizontalName, std::string_view verticalName) {
  using X = AxisAccess<T, Get, Set, kAxisX>;
  using Y = AxisAccess<T, Get, Set, kAxisY>;
  c.template Property<&X::Read, &X::Write>(horizontalName);
  c.template Property<&Y::Read, &Y::Write>(verticalName);
}

}  // namespace Engine
