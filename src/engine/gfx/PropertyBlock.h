#pragma once

#include <memory>
#include <optional>

#include "engine/gfx/DataBuffer.h"
#include "engine/gfx/Texture.h"

namespace Engine {

// The number that stands for a shader property's name for as long as the process lives. It converts from the
// name and from the number; keep one in a static where the look-up matters.
class PropertyId {
 public:
  constexpr PropertyId(int32_t number = -1) : mNumber(number) {}
  PropertyId(std::string_view name);
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

  int32_t Number() const { return mNumber; }
  // "" for a number that no name has.
  const std::string& Name() const;
  bool operator==(const PropertyId&) const = default;

 private:
  int32_t mNumber;
};

// Values for shaders, by property. A draw looks in its own block, then in its material, then among its
// shader's defaults, then among the globals. Copies are cheap: they share arrays until one side changes them.
class PropertyBlock {
 public:
  // Numbers, colours and vectors all lie in `vector`; a matrix is an array of 16.
  struct Value {
    bool operator==(const Value&) const = default;

    PropertyId id;
    Vector4 vector;
    // A Texture or a DataBuffer.
    Handle<Asset> asset;
    std::shared_ptr<FloatArray> array;
  };

  bool IsEmpty() const { return mValues.empty(); }
  void Clear() { mValues.clear(); }
  const Value* Find(PropertyId id) const;
  bool operator==(const PropertyBlock&) const = default;

  void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
  void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
  void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVector()); }
  void SetVector(PropertyId id, Vector4 value) { Slot(id).vector = value; }
  void SetMatrix(PropertyId id, const Matrix4& value) { SetMatrixArray(id, {&value, 1}); }
  void SetTexture(PropertyId id, const Handle<Texture>& value) { Slot(id).asset = value; }
  void SetBuffer(PropertyId id, const Handle<DataBuffer>& value) { Slot(id).asset = value; }
  // They copy the values, and cost no upload when those are the same as before. An array feeds a uniform
  // array, or gives each instance of an instanced draw its element.
  void SetFloatArray(PropertyId id, std::span<const float> values);
  void SetVectorArray(PropertyId id, std::span<const Vector4> values);
  void SetMatrixArray(PropertyId id, std::span<const Matrix4> values);

  // What was never set reads as zero, as empty or as the identity.
  int GetInt(PropertyId id) const { return ToInt(GetFloat(id)); }
  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  Color GetColor(PropertyId id) const { return Color(GetVector(id)); }
  Vector4 GetVector(PropertyId id) const;
  Matrix4 GetMatrix(PropertyId id) const;
  Handle<Texture> GetTexture(PropertyId id) const;
  std::span<const float> GetArray(PropertyId id) const;

  static void Describe(Class<PropertyBlock>& c);

 private:
  Value& Slot(PropertyId id);

  std::vector<Value> mValues;
};

}  // namespace Engine
