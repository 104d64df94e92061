#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A compiled regular expression over UTF-16 units: each half of a surrogate pair is a character of its own.
// Copies share the compiled form, and any thread may use it.
class Regex {
 public:
  // Throws a FormatError for a bad pattern.
  explicit Regex(std::string_view pattern);

  // Whether it matches anywhere in the text.
  bool IsMatch(std::u16string_view text) const;
  // In `replacement`, "$1" or "${1}" stands for a group, "$0" or "$&" for the match and "$$" for "$".
  std::u16string ReplaceAll(std::u16string_view text, std::u16string_view replacement) const;

 private:
  struct Compiled;
  std::shared_ptr<const Compiled> mCompiled;
};

}  // namespace Engine
