#pragma once

#include <ranges>

#include "engine/base/ToText.h"
#include "engine/reflect/Kinds.h"

namespace XFrameWork {

// A list or a map as one line: "[1, 2, 3] " or "[(1,True), (2,False)] ", with the blank at the end.
// A pointer or an optional that holds no list gives "", and one that holds no map "[] ".
class SequenceExtensions {
 public:
  template <class Sequence>
  static std::string SequenceToString(const Sequence& values) {
    return JoinFormat(", ", values);
  }

  template <class Sequence>
  static std::string JoinFormat(std::string_view separator, const Sequence& values) {
    if constexpr (std::ranges::range<Sequence>) {
      std::string text = "[";
      std::string_view lead;
      for (const auto& element : values) {
        text.append(lead).append(ElementText<Sequence>(element));
        lead = separator;
      }
      return text + "] ";
    } else {
      if (values) return JoinFormat(separator, *values);
      return Engine::MapLike<std::remove_cvref_t<decltype(*values)>> ? "[] " : "";
    }
  }

 private:
  template <class Sequence, class Element>
  static std::string ElementText(const Element& element) {
    if constexpr (Engine::MapLike<Sequence>) {
      return Engine::Concat('(', element.first, ',', element.second, ')');
    } else {
      return Engine::ToText(element);
    }
  }
};

}  // namespace XFrameWork
