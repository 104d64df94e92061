/*
 * Builds the two less direct parts of a request: a form body, and headers held once per name.
 */
#include "engine/http/HttpMessage.h"

#include "engine/base/Strings.h"

namespace Engine {

HttpMessage HttpMessage::FormPost(std::string url, const NamedTexts& fields) {
  // With no fields the body is empty but present, so it still makes a POST.
  return {std::move(url), {}, EncodeForm(fields), "application/x-www-form-urlencoded"};
}

void HttpMessage::SetHeader(std::string_view name, std::string_view value) {
  const auto same = std::ranges::find_if(
      headers, [&](const auto& header) { return EqualsIgnoringCase(header.first, name); });
  if (same == headers.end()) {
    headers.emplace_back(name, value);
  } else {
    same->second = value;
  }
}

}  // namespace Engine
