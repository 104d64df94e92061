#pragma once

#include <span>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

// One native call. Whatever the program's debug information does not tell is empty or 0.
struct StackFrame {
  std::string function;
  std::string file;
  int line = 0;
};

// The caller's stack, innermost first, without the `skip` innermost frames. The first use in a process
// reads the debug information, which is slow.
std::vector<StackFrame> CaptureStack(int skip = 0);
std::vector<StackFrame> ResolveStack(std::span<void* const> returnAddresses);
// "  at function (file:line)" for each frame, joined by line feeds.
std::string StackText(std::span<const StackFrame> frames);

// The C++ name of a type, with its namespaces.
std::string TypeName(const std::type_info& type);
// The same without them.
std::string ShortTypeName(const std::type_info& type);

}  // namespace Engine
