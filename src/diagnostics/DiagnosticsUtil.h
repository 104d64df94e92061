#pragma once

#include "engine/base/Error.h"
#include "shell/HostStack.h"

namespace XFrameWork {

// The caller's native stack, with method, file and line for each frame.
class DiagnosticsUtil {
 public:
  static constexpr const char* NullMethodBaseName = kNullMethodBaseName;
  static constexpr const char* NullMethodBaseArg = kNullMethodBaseArg;

  static std::string GetStackTrace(bool isGetLocalVariant = false);
  // The error's own stack stands in when no frames can be had.
  static std::string GetStackTrace(const Engine::Error& error);
};

}  // namespace XFrameWork
