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

// What an error line shows of the native stack: the functions of our own code among the return addresses,
// innermost first, at most `limit`, each as "  at Namespace::Class::Method" on a line. The names come from
// the program's symbol table, without files or lines, so that a line costs microseconds; the table is read
// once, on a thread of its own. With `untilScript`, the frames end where a script called into the engine.
std::string BriefStackText(std::span<void* const> returnAddresses, bool untilScript = false, int limit = 6);
// Reads that table in the background now, so that the first error line finds it ready.
void PrepareBriefStacks();
// The brief form of a demangled symbol: no result type, template arguments, parameters or anonymous
// namespace.
std::string BriefFunctionName(std::string_view symbol);

// The traceback of the script that is running on the main thread, in the form that Lua gives, or empty when
// none is. The script runtime provides it.
std::string ScriptStackText();
void SetScriptStackSource(std::string (*source)());

// The C++ name of a type, with its namespaces.
std::string TypeName(const std::type_info& type);
// The same without them.
std::string ShortTypeName(const std::type_info& type);

}  // namespace Engine
