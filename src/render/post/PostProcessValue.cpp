/*
 * Holds effect values as scripts give them and turns them into what an effect asks for. SetValue
 * sorts what it is given into a number, colour, vector or raw script value, and the As methods
 * check the kind only when they are called. The declared valueType is stored but not consulted
 * here.
 */
#include "render/post/PostProcessValue.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

// The held kind decides, not valueType: a string added as kColor is accepted, and AsColor then
// throws, naming the key.
template <class T>
static T Expect(const PostProcessValue& entry, std::string_view key, std::string_view kind) {
  if (const T* value = std::get_if<T>(&entry.value)) return *value;
  throw TypeError(Concat("the value of \"", key, "\" must be ", kind));
}

float PostProcessValue::AsNumber(std::string_view key) const {
  return static_cast<float>(Expect<double>(*this, key, "a number"));
}

Color PostProcessValue::AsColor(std::string_view key) const { return Expect<Color>(*this, key, "a colour"); }

Vector4 PostProcessValue::AsVector(std::string_view key) const {
  return Expect<Vector4>(*this, key, "a vector of four");
}

LuaValue PostProcessValue::GetValue() const {
  return std::visit([](const auto& held) { return LuaValue::From(held); }, value);
}

void PostProcessValue::SetValue(const LuaValue& given) {
  if (given.Is<double>()) {
    value = given.As<double>();
  } else if (given.Is<Color>()) {
    value = given.As<Color>();
  } else if (given.Is<Vector4>()) {
    value = given.As<Vector4>();
  } else {
    // Anything else is kept unconverted, so GetValue can still return it.
    value = given;
  }
}

void PostProcessValueGroup::AddValue(const std::string& key, int valueType, const LuaValue& value) {
  const auto entry = std::make_shared<PostProcessValue>();
  entry->valueType = valueType;
  entry->SetValue(value);
  // try_emplace leaves an existing entry alone, so after the error the group still has the first
  // value.
  if (!values.try_emplace(key, entry).second)
    throw ArgumentError("key", Concat('"', key, "\" is already in the group"));
}

void PostProcessValue::Describe(Class<PostProcessValue>& c) {
  c.Publish("XFrameWork.PostProcessValue");
  c.Constructor<>();
  c.Field<&PostProcessValue::valueType>("valueType", Scripted);
  // A script's assignment goes through SetValue and is sorted like a value from AddValue.
  c.Property<&PostProcessValue::GetValue, &PostProcessValue::SetValue>("value");
}
ENGINE_CLASS(PostProcessValue);

void PostProcessValueGroup::Describe(Class<PostProcessValueGroup>& c) {
  c.Publish("XFrameWork.PostProcessValueGroup");
  c.Constructor<>();
  c.Field<&PostProcessValueGroup::values>("values", Scripted);
  c.Method<&PostProcessValueGroup::AddValue>("AddValue");
  c.Method<&PostProcessValueGroup::ClearValues>("ClearValues");
}
ENGINE_CLASS(PostProcessValueGroup);

}  // namespace XFrameWork
