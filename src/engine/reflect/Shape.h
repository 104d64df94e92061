/*
 * Lets code read and write vectors, colors, rectangles and matrices by field index as doubles,
 * without knowing their types. kShapeOf ties a type to its element kind and field names, Shaped
 * admits the types that have such an entry, and Get and Set use the element kind to step through
 * the raw memory of the value.
 */
#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace Engine {

// A small value that is a row of named numbers: a table in Lua, and an object or an array in JSON.
struct Shape {
  enum class Element { Float, Int, Byte };

  double Get(const void* value, size_t index) const;
  void Set(void* value, size_t index, double number) const;
  // Whether the last field is an alpha that may be left out, and is then opaque.
  bool HasAlpha() const { return fields.back()[0] == 'a'; }
  double Opaque() const { return element == Element::Byte ? 255 : 1; }

  // Its table is `Engine.<name>`.
  const char* name;
  Element element;
  // In the order of memory.
  std::span<const char* const> fields;
};

inline constexpr const char* kVectorFields[] = {"x", "y", "z", "w"};
inline constexpr const char* kColorFields[] = {"r", "g", "b", "a"};
inline constexpr const char* kRectFields[] = {"x", "y", "width", "height"};
// The first digit runs fastest: index 1 is m10, and index 4 is m01.
inline constexpr const char* kMatrixFields[] = {"m00", "m10", "m20", "m30", "m01", "m11", "m21", "m31",
                                                "m02", "m12", "m22", "m32", "m03", "m13", "m23", "m33"};

// A type without a specialization gets an empty field list, which is what Shaped tests.
template <class T>
inline constexpr Shape kShapeOf{};
template <>
inline constexpr Shape kShapeOf<Vector2>{"Vector2", Shape::Element::Float, {kVectorFields, 2}};
template <>
inline constexpr Shape kShapeOf<Vector3>{"Vector3", Shape::Element::Float, {kVectorFields, 3}};
template <>
inline constexpr Shape kShapeOf<Vector4>{"Vector4", Shape::Element::Float, kVectorFields};
// Shares its name with Vector2, so the name alone does not tell the element kind.
template <>
inline constexpr Shape kShapeOf<Vector2Int>{"Vector2", Shape::Element::Int, {kVectorFields, 2}};
template <>
inline constexpr Shape kShapeOf<Vector3Int>{"Vector3", Shape::Element::Int, {kVectorFields, 3}};
template <>
inline constexpr Shape kShapeOf<Quaternion>{"Quaternion", Shape::Element::Float, kVectorFields};
template <>
inline constexpr Shape kShapeOf<Color>{"Color", Shape::Element::Float, kColorFields};
template <>
inline constexpr Shape kShapeOf<Color32>{"Color32", Shape::Element::Byte, kColorFields};
template <>
inline constexpr Shape kShapeOf<Rect>{"Rect", Shape::Element::Float, kRectFields};
template <>
inline constexpr Shape kShapeOf<Matrix4>{"Matrix4", Shape::Element::Float, kMatrixFields};

template <class T>
concept Shaped = !kShapeOf<T>.fields.empty();

// Nothing checks the pointer or the index: value must point at the type this shape belongs to, and
// index must be below fields.size().
inline double Shape::Get(const void* value, size_t index) const {
  if (element == Element::Float) return static_cast<const float*>(value)[index];
  if (element == Element::Int) return static_cast<const int32_t*>(value)[index];
  return static_cast<const uint8_t*>(value)[index];
}

inline void Shape::Set(void* value, size_t index, double number) const {
  switch (element) {
    case Element::Float: static_cast<float*>(value)[index] = static_cast<float>(number); break;
    case Element::Int: static_cast<int32_t*>(value)[index] = ToInt(number); break;
    // Clamped before it is narrowed, so 300 is stored as 255 and -5 as 0 instead of wrapping.
    case Element::Byte: static_cast<uint8_t*>(value)[index] = Clamp(ToInt(number), 0, 255); break;
  }
}

}  // namespace Engine
