/*
 * Gives shader property names lasting numbers and keeps the values set under them. Setters go
 * through Slot, which finds or adds the one entry of an id; getters go through Find and fall back
 * to a default. Colours, numbers and vectors share one field, and matrices share the float arrays,
 * so an id reads back whatever was last written to that field.
 */
#include "engine/gfx/PropertyBlock.h"

#include <deque>

#include <glm/gtc/type_ptr.hpp>

#include "engine/gfx/PropertyScripting.h"

namespace Engine {
namespace {

struct Names {
  // The keys of `numbers` point into it.
  std::deque<std::string> byNumber;
  // The keys are views of the strings in the deque, which never moves its elements when it grows
  // at the end. A vector would leave them dangling.
  std::unordered_map<std::string_view, int32_t> numbers;
};

// Never destroyed, so ids can still be made and named while other statics are being torn down.
Names& AllNames() {
  static auto& names = *new Names;
  return names;
}

template <class T>
std::span<const float> AsFloats(std::span<const T> values) {
  return {reinterpret_cast<const float*>(values.data()), values.size_bytes() / sizeof(float)};
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  Names& names = AllNames();
  if (const auto found = names.numbers.find(name); found != names.numbers.end()) {
    mNumber = found->second;
  } else {
    // The next free index becomes the number, so it must be read before the name is added.
    mNumber = static_cast<int32_t>(names.byNumber.size());
    names.numbers.emplace(names.byNumber.emplace_back(name), mNumber);
  }
}

const std::string& PropertyId::Name() const {
  static const std::string kNone;
  // The cast turns -1 into a huge number, so one comparison rejects both negative and too large
  // ones.
  return static_cast<size_t>(mNumber) < AllNames().byNumber.size() ? AllNames().byNumber[mNumber] : kNone;
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
  for (const Value& value : mValues) {
    if (value.id == id) return &value;
  }
  return nullptr;
}

// The reference holds only until the next new id, which may move the entries.
PropertyBlock::Value& PropertyBlock::Slot(PropertyId id) {
  const Value* found = Find(id);
  return found ? const_cast<Value&>(*found) : mValues.emplace_back(Value{id});
}

void PropertyBlock::SetFloatArray(PropertyId id, std::span<const float> values) {
  std::shared_ptr<FloatArray>& array = Slot(id).array;
  if (array && array->Holds(values)) return;
  // A count of 0 means no array yet, and above 1 means that a copy of the block shares it. Both
  // get a fresh array, so the copy keeps its old values.
  if (array.use_count() != 1) array = std::make_shared<FloatArray>();
  array->Assign(values);
}

void PropertyBlock::SetVectorArray(PropertyId id, std::span<const Vector4> values) {
  SetFloatArray(id, AsFloats(values));
}

void PropertyBlock::SetMatrixArray(PropertyId id, std::span<const Matrix4> values) {
  SetFloatArray(id, AsFloats(values));
}

Vector4 PropertyBlock::GetVector(PropertyId id) const {
  const Value* value = Find(id);
  return value ? value->vector : Vector4();
}

Matrix4 PropertyBlock::GetMatrix(PropertyId id) const {
  const std::span<const float> values = GetArray(id);
  // A matrix needs 16 floats; a shorter array reads as the identity.
  return values.size() >= 16 ? glm::make_mat4(values.data()) : Matrix4(1);
}

Handle<Texture> PropertyBlock::GetTexture(PropertyId id) const {
  const Value* value = Find(id);
  return value ? value->asset.As<Texture>() : nullptr;
}

std::span<const float> PropertyBlock::GetArray(PropertyId id) const {
  const Value* value = Find(id);
  return value && value->array ? value->array->Values() : std::span<const float>();
}

void PropertyBlock::Describe(Class<PropertyBlock>& c) {
  c.Publish("Engine.PropertyBlock");
  c.Constructor<>();
  c.Property<&PropertyBlock::IsEmpty>("isEmpty");
  c.Method<&PropertyBlock::Clear>("Clear");
  DescribeShaderValues(c);
}
ENGINE_CLASS(PropertyBlock);

}  // namespace Engine
