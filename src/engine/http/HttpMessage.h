#pragma once

#include <optional>

#include "engine/http/Url.h"

namespace Engine {

// What a request sends: a GET, or a POST when it has a body.
struct HttpMessage {
  static HttpMessage FormPost(std::string url, const NamedTexts& fields);

  // Replaces the header of that name, in either case, where it stands; else adds one at the end.
  void SetHeader(std::string_view name, std::string_view value);

  // Characters that no address may hold are escaped on the way out.
  std::string url;
  NamedTexts headers;
  std::optional<std::string> body;
  // Sent with a body, unless a header gives the type.
  std::string bodyType = "application/octet-stream";
  // For the whole transfer, redirects included. 0 or less is no limit.
  int timeoutSeconds = 0;
  // Admits "file:" and "jar:" addresses, though never as the target of a redirect.
  bool allowLocal = false;
};

}  // namespace Engine
