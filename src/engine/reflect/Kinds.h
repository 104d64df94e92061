#pragma once

#include <array>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

// The kinds of type that the JSON mapping and the script binder tell apart.
namespace Engine {

class Object;

template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstanceOf<Template<Args...>, Template> = true;

template <class T>
concept EngineObject = std::is_base_of_v<Object, T>;

template <class T>
concept ListLike = kIsInstanceOf<T, std::vector>;

template <class T>
concept MapLike = requires(T map, typename T::key_type key) {
  typename T::mapped_type;
  map.find(key)->second;
};

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// The numbers that a stored file may give for an integer type. Types of up to 32 bits take both the signed
// and the unsigned reading of their bits, so that a mask can be written as 0xFFFFFFFF or as -1. Scripts are
// held to the exact range of 8- and 16-bit types (Script::kScriptRangeOf).
struct IntegerRange {
  int64_t min;
  int64_t max;
};

template <class T>
inline constexpr IntegerRange kRangeOf = sizeof(T) == 8
                                             ? IntegerRange{INT64_MIN, INT64_MAX}
                                             : IntegerRange{-(int64_t{1} << (sizeof(T) % 8 * 8)) / 2,
                                                            (int64_t{1} << (sizeof(T) % 8 * 8)) - 1};

}  // namespace Engine
