#include "engine/base/StackTrace.h"

#include <mutex>

#include <cxxabi.h>
#include <execinfo.h>
#include <fmt/format.h>

#define BACKWARD_HAS_DW 1
#include <backward.hpp>

namespace Engine {

[[gnu::noinline]] std::vector<StackFrame> CaptureStack(int skip) {
  void* addresses[64];
  const int count = backtrace(addresses, std::size(addresses));
  // The caller is looked for, because a sanitizer puts a frame of its own in front.
  const int caller = std::find(addresses, addresses + count, __builtin_return_address(0)) - addresses;
  return ResolveStack({addresses + std::clamp(caller + skip, 0, count), addresses + count});
}

std::vector<StackFrame> ResolveStack(std::span<void* const> returnAddresses) {
  // Never destroyed: errors are still described while statics are torn down.
  static auto& resolver = *new backward::TraceResolver;
  static auto& known = *new std::unordered_map<void*, StackFrame>;
  static std::mutex mutex;
  const std::lock_guard lock(mutex);

  std::vector<StackFrame> frames;
  for (void* address : returnAddresses) {
    const auto [entry, isNew] = known.try_emplace(address);
    if (isNew) {
      // A return address points behind the call, which may already be the next line.
      const auto trace = resolver.resolve(backward::Trace(static_cast<char*>(address) - 1, 0));
      const std::string& file = trace.source.filename;
      entry->second = {trace.object_function, file.substr(file.rfind('/') + 1),
                       static_cast<int>(trace.source.line)};
    }
    frames.push_back(entry->second);
  }
  return frames;
}

std::string StackText(std::span<const StackFrame> frames) {
  std::string text;
  for (const StackFrame& frame : frames) {
    if (frame.function.empty()) continue;
    if (!text.empty()) text += '\n';
    text += fmt::format("  at {:.160}", frame.function);
    if (!frame.file.empty()) text += fmt::format(" ({}:{})", frame.file, frame.line);
  }
  return text;
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = TypeName(type);
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace Engine
