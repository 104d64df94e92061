#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Gives an enumeration its names, for text, templates and scripts. It stands in one .cpp file. The path is
// where scripts find the table, or "" to keep it from them:
//   ENGINE_ENUM(XLantern::Mode, "XFrameWork.XLantern.Mode", Steady, Flicker);
#define ENGINE_ENUM(Type, path, ...)                                        \
  static const bool ENGINE_UNIQUE_NAME(gEnum) = [] {                        \
    using enum Type;                                                        \
    return ::Engine::RegisterEnum<Type>(path, #__VA_ARGS__, {__VA_ARGS__}); \
  }()

#define ENGINE_JOIN(a, b) a##b
#define ENGINE_JOIN_EXPANDED(a, b) ENGINE_JOIN(a, b)
#define ENGINE_UNIQUE_NAME(prefix) ENGINE_JOIN_EXPANDED(prefix, __COUNTER__)

namespace Engine {

struct EnumInfo {
  struct Entry {
    std::string name;
    int64_t value;
  };

  // The first name of the value, or its decimal digits when it has none.
  std::string NameOf(int64_t value) const;
  std::optional<int64_t> ValueOf(std::string_view name) const;

  std::string path;
  std::vector<Entry> entries;
};

// Without entries when the enumeration was not registered.
const EnumInfo& EnumOf(const std::type_info& type);
std::vector<const EnumInfo*> AllEnums();

bool RegisterEnum(const std::type_info& type, std::string_view path, std::string_view names,
                  const std::vector<int64_t>& values);

template <class E>
bool RegisterEnum(std::string_view path, std::string_view names, std::initializer_list<E> values) {
  std::vector<int64_t> numbers;
  for (E value : values) numbers.push_back(static_cast<int64_t>(value));
  return RegisterEnum(typeid(E), path, names, numbers);
}

}  // namespace Engine
