#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace XApp {

// Turns section tags into small ids once, so that the monitor finds everything it keeps for a tag by number.
// Ids start at 1, follow the order of first sight and are never given again; the table only grows.
class TagHashManager {
 public:
  // Case-sensitive; a tag seen for the first time gets the next id.
  static int32_t GetTagId(std::string_view tag);
  // "Unknown_7" for an id that was never given.
  static std::string GetTagName(int32_t id);
};

}  // namespace XApp
