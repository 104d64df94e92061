#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/StackTrace.h"
#include "engine/base/ToText.h"
#include "engine/reflect/Json.h"

namespace XFrameWork {

// A map that a stored field keeps as two parallel lists, so that its keys need not be texts:
//   {"_keyList": [1, 2], "_valList": ["a", "b"], "_count": 2}
// The JSON mapping finds the two overloads below in place of its own.
template <class TKey, class TVal>
class XSerializeDictionary : public Engine::OrderedMap<TKey, TVal> {
 public:
  using Engine::OrderedMap<TKey, TVal>::OrderedMap;
};

template <class TKey, class TVal>
void WriteJson(const XSerializeDictionary<TKey, TVal>& map, Engine::JsonWriter& out) {
  const auto writeList = [&](std::string_view name, auto member) {
    out.Key(name);
    out.BeginArray();
    for (const auto& entry : map) WriteJson(entry.*member, out);
    out.EndArray();
  };
  out.BeginObject();
  writeList("_keyList", &std::pair<const TKey, TVal>::first);
  writeList("_valList", &std::pair<const TKey, TVal>::second);
  out.Key("_count");
  out.Integer(map.size());
  out.EndObject();
}

template <class TKey, class TVal>
void ReadJson(XSerializeDictionary<TKey, TVal>& map, Engine::JsonValue json, Engine::JsonContext& context) {
  map.clear();
  const auto count = json.Find("_count");
  const auto readList = [&]<class T>(std::string_view name, std::vector<T> list) {
    if (const auto member = json.Find(name)) ReadJson(list, *member, context);
    if (std::ssize(list) != (count ? count->AsInteger() : 0)) {
      throw Engine::JsonError(Engine::ShortTypeName(typeid(T)) + " failed to serialize.");
    }
    return list;
  };
  const auto keys = readList("_keyList", std::vector<TKey>());
  const auto values = readList("_valList", std::vector<TVal>());
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!map.try_emplace(keys[i], values[i]).second) {
      throw Engine::JsonError(Engine::Concat("the key '", keys[i], "' is there twice"));
    }
  }
}

}  // namespace XFrameWork
