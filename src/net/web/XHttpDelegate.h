#pragma once

#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"
#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {

// The callbacks of web requests. `url` is the one that the caller passed, `webRet` an `XWebRet` code, and
// `result` the response's text or the failure's.
struct XHttpDelegate {
  using Text = const std::string&;

  using OnHttpGetUrl = Engine::Callback<void(Text url, int webRet, Text result)>;
  using OnHttpPostUrl = OnHttpGetUrl;
  using OnHttpDownFile =
      Engine::Callback<void(Text url, int webRet, Text result, float progress, Engine::SharedBytes bytes)>;
  using OnHttpDownStream =
      Engine::Callback<void(Text url, int webRet, Text result, Engine::SharedBytes bytes)>;
  using OnWWWLoadFile = OnHttpDownStream;

  static void Describe(Engine::Class<XHttpDelegate>& c);
};

}  // namespace XFrameWork
