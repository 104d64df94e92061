#pragma once

#include "engine/base/StackTrace.h"

// The native call stack as text. It lies here, below DiagnosticsUtil, for the folders in between.
namespace XFrameWork {

inline constexpr const char* kNullMethodBaseName = "MethodBaseName(Null)";
inline constexpr const char* kNullMethodBaseArg = "MethodBaseArg(Null)";

// "A::B::C(int)" is the method "C" of the type "B". Both are empty for a frame without a symbol.
struct HostMethod {
  explicit HostMethod(const Engine::StackFrame& frame);

  std::string type;
  std::string name;
};

// A heading line, then "method, file: line" for each frame from `startIndex` on, joined by ", \n".
std::string FormatHostStack(std::span<const Engine::StackFrame> frames, int startIndex, bool withLocals);
// The same for the caller's stack.
std::string HostStackText(bool withLocals = false);

}  // namespace XFrameWork
