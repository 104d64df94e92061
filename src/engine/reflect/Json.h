#pragma once

#include "engine/base/Enum.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Kinds.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/Shape.h"

// Maps JSON to the stored fields of described classes, and back. Names are exact, unknown members are
// ignored and missing ones keep their value. Enumerations are numbers, and are also read from their names.
// A shared_ptr to a polymorphic record names its class in a "$type" member.
namespace Engine {

// How a reader treats what plain data does not have.
class JsonContext {
 public:
  virtual ~JsonContext() = default;
  // The object that a non-null value of a Handle field refers to. `accepts` tests a candidate's class.
  virtual Handle<Object> Resolve(JsonValue reference, const ClassInfo& wanted, bool (*accepts)(Object&));

  // For files written by hand, where an unknown member, of a record or of a vector, colour or rectangle
  // written as an object, is a typing mistake.
  bool refusesUnknownMembers = false;
};

// Reads, writes and copies the values of one type.
struct Codec {
  void (*read)(void* value, JsonValue json, JsonContext& context);
  void (*write)(const void* value, JsonWriter& out);
  void (*copy)(void* to, const void* from);
};

void ReadRecord(void* record, const ClassInfo& type, JsonValue json, JsonContext& context);
void WriteRecord(const void* record, const ClassInfo& type, JsonWriter& out, bool withType = false);
// Copies the stored fields, deeply. Handles are redirected by the current CopyMap.
void CopyRecord(void* to, const void* from, const ClassInfo& type);

namespace JsonDetail {

int64_t ReadInteger(JsonValue json, IntegerRange range);
int64_t ReadEnum(JsonValue json, const std::type_info& type, IntegerRange range);
void ReadShape(void* value, const Shape& shape, JsonValue json, const JsonContext& context);
void WriteShape(const void* value, const Shape& shape, JsonWriter& out);
size_t CountElements(JsonValue json);
// `first` is an array of as many elements as CountElements gave, `stride` bytes apart.
void ReadElements(void* first, size_t stride, const Codec& codec, JsonValue json, JsonContext& context);
void ReadMember(void* value, const Codec& codec, const JsonValue::Member& member, JsonContext& context);
int64_t ParseKey(std::string_view key);
// Both point at the `base` part of a new record of the right derived class.
std::shared_ptr<void> ReadShared(const ClassInfo& base, JsonValue json, JsonContext& context);
std::shared_ptr<void> CopyShared(const ClassInfo& base, const ClassInfo& type, const void* record);

template <class T>
inline constexpr bool kIsArray = false;
template <class T, size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

// The most derived class of a record, and the pointer that goes with it.
template <class T>
std::pair<const ClassInfo&, const void*> Exact(const T& record) {
  if constexpr (std::is_polymorphic_v<T>) {
    return {ClassOf(typeid(record)), dynamic_cast<const void*>(&record)};
  } else {
    return {ClassOf<T>(), &record};
  }
}

}  // namespace JsonDetail

template <class T>
void ReadJson(T& value, JsonValue json, JsonContext& context);
template <class T>
void WriteJson(const T& value, JsonWriter& out);
template <class T>
void CopyStored(T& to, const T& from);

template <class T>
inline constexpr Codec kCodecOf{
    [](void* value, JsonValue json, JsonContext& context) {
      ReadJson(*static_cast<T*>(value), json, context);
    },
    [](const void* value, JsonWriter& out) { WriteJson(*static_cast<const T*>(value), out); },
    [](void* to, const void* from) { CopyStored(*static_cast<T*>(to), *static_cast<const T*>(from)); }};

template <class T>
void ReadJson(T& value, JsonValue json, JsonContext& context) {
  using namespace JsonDetail;
  if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool();
  } else if constexpr (Integer<T>) {
    value = static_cast<T>(ReadInteger(json, kRangeOf<T>));
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(json.AsNumber());
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(ReadEnum(json, typeid(T), kRangeOf<T>));
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.IsNull() ? "" : json.AsString();
  } else if constexpr (Shaped<T>) {
    ReadShape(&value, kShapeOf<T>, json, context);
  } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
    value.clear();
    for (JsonValue element : json.Elements()) value.push_back(element.AsBool());
  } else if constexpr (ListLike<T>) {
    value = T(CountElements(json));
    ReadElements(value.data(), sizeof(value[0]), kCodecOf<typename T::value_type>, json, context);
  } else if constexpr (kIsArray<T>) {
    if (CountElements(json) != value.size()) json.Refuse("an array of " + std::to_string(value.size()));
    ReadElements(value.data(), sizeof(value[0]), kCodecOf<typename T::value_type>, json, context);
  } else if constexpr (MapLike<T>) {
    using Key = typename T::key_type;
    value.clear();
    if (json.IsNull()) return;
    for (const JsonValue::Member& member : json.Members()) {
      Key key;
      if constexpr (std::is_same_v<Key, std::string>) {
        key = member.name;
      } else {
        key = static_cast<Key>(ParseKey(member.name));
      }
      ReadMember(&value[key], kCodecOf<typename T::mapped_type>, member, context);
    }
  } else if constexpr (kIsInstanceOf<T, std::optional>) {
    value.reset();
    if (!json.IsNull()) ReadJson(value.emplace(), json, context);
  } else if constexpr (kIsInstanceOf<T, Handle>) {
    using Target = std::remove_pointer_t<decltype(value.Get())>;
    constexpr auto accepts = [](Object& object) {
      return Handle<Object>(&object).As<Target>().Get() != nullptr;
    };
    value = json.IsNull() ? nullptr : context.Resolve(json, ClassOf<Target>(), accepts).template As<Target>();
  } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
    using Target = typename T::element_type;
    if (json.IsNull()) {
      value.reset();
    } else if constexpr (std::is_polymorphic_v<Target>) {
      value = std::static_pointer_cast<Target>(ReadShared(ClassOf<Target>(), json, context));
    } else {
      ReadJson(*(value = std::make_shared<Target>()), json, context);
    }
  } else {
    ReadRecord(&value, ClassOf<T>(), json, context);
  }
}

// Handles are written as null: only a template knows how to name an object.
template <class T>
void WriteJson(const T& value, JsonWriter& out) {
  using namespace JsonDetail;
  if constexpr (std::is_same_v<T, bool>) {
    out.Bool(value);
  } else if constexpr (std::is_same_v<T, uint64_t>) {
    out.Unsigned(value);
  } else if constexpr (Integer<T> || std::is_enum_v<T>) {
    out.Integer(static_cast<int64_t>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    out.Number(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.String(value);
  } else if constexpr (Shaped<T>) {
    WriteShape(&value, kShapeOf<T>, out);
  } else if constexpr (ListLike<T> || kIsArray<T>) {
    out.BeginArray();
    for (const auto& element : value) WriteJson(element, out);
    out.EndArray();
  } else if constexpr (MapLike<T>) {
    out.BeginObject();
    for (const auto& [key, element] : value) {
      if constexpr (std::is_same_v<typename T::key_type, std::string>) {
        out.Key(key);
      } else {
        out.Key(std::to_string(static_cast<int64_t>(key)));
      }
      WriteJson(element, out);
    }
    out.EndObject();
  } else if constexpr (kIsInstanceOf<T, Handle>) {
    out.Null();
  } else if constexpr (kIsInstanceOf<T, std::optional> || kIsInstanceOf<T, std::shared_ptr>) {
    value ? WriteJson(*value, out) : out.Null();
  } else {
    const auto [type, record] = Exact(value);
    WriteRecord(record, type, out, &type != &ClassOf<T>());
  }
}

template <class T>
void CopyStored(T& to, const T& from) {
  using namespace JsonDetail;
  if constexpr (!std::is_class_v<T> || Shaped<T> || std::is_same_v<T, std::string> ||
                std::is_same_v<T, std::vector<bool>>) {
    to = from;
  } else if constexpr (ListLike<T> || kIsArray<T>) {
    if constexpr (ListLike<T>) to = T(from.size());
    for (size_t i = 0; i < from.size(); ++i) CopyStored(to[i], from[i]);
  } else if constexpr (MapLike<T>) {
    to.clear();
    for (const auto& [key, element] : from) CopyStored(to[key], element);
  } else if constexpr (kIsInstanceOf<T, std::optional>) {
    to.reset();
    if (from) CopyStored(to.emplace(), *from);
  } else if constexpr (kIsInstanceOf<T, Handle>) {
    Object* const copy = CopyMap::Redirect(from.GetObject());
    to = copy == from.GetObject() ? from
                                  : Handle<Object>(copy).As<std::remove_pointer_t<decltype(to.Get())>>();
  } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
    using Target = typename T::element_type;
    if (!from) {
      to.reset();
    } else if constexpr (std::is_polymorphic_v<Target>) {
      const auto [type, record] = Exact(*from);
      to = std::static_pointer_cast<Target>(CopyShared(ClassOf<Target>(), type, record));
    } else {
      CopyStored(*(to = std::make_shared<Target>()), *from);
    }
  } else {
    CopyRecord(&to, &from, ClassOf<T>());
  }
}

template <class T>
void FromJson(std::string_view text, T& value) {
  JsonContext plainData;
  ReadJson(value, JsonDocument(text).Root(), plainData);
}

template <class T>
T FromJson(std::string_view text) {
  T value{};
  FromJson(text, value);
  return value;
}

// Compact, in the order of the fields.
template <class T>
std::string ToJson(const T& value) {
  JsonWriter out;
  WriteJson(value, out);
  return out.Take();
}

}  // namespace Engine
