#include "engine/base/StackTrace.h"

#include <atomic>
#include <future>
#include <mutex>

#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <unistd.h>

#define BACKWARD_HAS_DW 1
#include <backward.hpp>

namespace Engine {
namespace {

constexpr std::string_view kAnonymous = "(anonymous namespace)::";
constexpr std::string_view kOurNamespaces[] = {"Engine::", "XFrameWork::", "XApp::", "Testing::"};
// The log and the errors themselves, and the facades that only pass a line on.
constexpr std::string_view kMachinery[] = {"Engine::Log::",          "Engine::Throw",
                                           "Engine::Guarded",        "Engine::RaiseGuarded",
                                           "Engine::BriefStackText", "XFrameWork::XLog::"};
constexpr std::string_view kScriptBoundary = "Engine::Script::";

struct Symbol {
  uintptr_t begin;
  uintptr_t end;
  const char* name;
};

// The session that read the symbols. Their names stay where it read them, so it is never closed.
Dwfl* gSymbolSession = nullptr;

// The functions of the module that holds our code, by address.
std::vector<Symbol> ReadSymbols() {
  static const Dwfl_Callbacks callbacks{dwfl_linux_proc_find_elf, dwfl_standard_find_debuginfo, nullptr,
                                        nullptr};
  // The C library loads its unwinder at the first capture.
  void* first;
  backtrace(&first, 1);
  std::vector<Symbol> symbols;
  Dwfl* session = gSymbolSession = dwfl_begin(&callbacks);
  if (!session) return symbols;
  dwfl_report_begin(session);
  const int reported = dwfl_linux_proc_report(session, getpid());
  dwfl_report_end(session, nullptr, nullptr);
  Dwfl_Module* module =
      reported == 0 ? dwfl_addrmodule(session, reinterpret_cast<uintptr_t>(&ReadSymbols)) : nullptr;
  const int count = module ? dwfl_module_getsymtab(module) : 0;
  for (int i = 0; i < count; ++i) {
    GElf_Sym symbol;
    GElf_Addr address = 0;
    const char* name = dwfl_module_getsym_info(module, i, &symbol, &address, nullptr, nullptr, nullptr);
    if (name && address && GELF_ST_TYPE(symbol.st_info) == STT_FUNC)
      symbols.push_back({address, address + std::max<GElf_Xword>(symbol.st_size, 1), name});
  }
  std::ranges::sort(symbols, {}, &Symbol::begin);
  return symbols;
}

// Never destroyed: errors are still described while statics are torn down.
std::shared_future<std::vector<Symbol>>& SymbolsReading() {
  static auto& reading = *new std::shared_future<std::vector<Symbol>>;
  return reading;
}

const std::vector<Symbol>& Symbols() {
  PrepareBriefStacks();
  return SymbolsReading().get();
}

const char* SymbolAt(const std::vector<Symbol>& symbols, uintptr_t address) {
  const auto after = std::ranges::upper_bound(symbols, address, {}, &Symbol::begin);
  return after != symbols.begin() && address < std::prev(after)->end ? std::prev(after)->name : nullptr;
}

std::string Demangled(const char* symbol) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : symbol;
}

// The brief name, and whether the symbol lies in one of our namespaces or a file's own.
std::pair<std::string, bool> BriefName(std::string_view symbol) {
  std::string brief;
  bool isFilesOwn = false;
  int depth = 0;
  for (size_t at = 0; at < symbol.size(); ++at) {
    const char letter = symbol[at];
    if (depth == 0 && symbol.substr(at).starts_with(kAnonymous)) {
      isFilesOwn |= brief.empty();
      at += kAnonymous.size() - 1;
    } else if (depth == 0 && letter == '(') {
      break;
    } else if (std::string_view("<([{").find(letter) != std::string_view::npos) {
      ++depth;
    } else if (std::string_view(">)]}").find(letter) != std::string_view::npos) {
      depth = std::max(depth - 1, 0);
    } else if (depth == 0 && letter == ' ') {
      // What came before was the result type.
      brief.clear();
      isFilesOwn = false;
    } else if (depth == 0) {
      brief += letter;
    }
  }
  for (size_t doubled; (doubled = brief.find("::::")) != std::string::npos;) brief.erase(doubled, 2);
  const bool isOurs =
      isFilesOwn || std::ranges::any_of(kOurNamespaces, [&](auto space) { return brief.starts_with(space); });
  return {brief, isOurs};
}

// "Engine::RangeError::RangeError" and its kin, inherited ones too ("Engine::RangeError::Error"), where an
// error takes its frames.
bool IsErrorConstructor(std::string_view name) {
  const size_t last = name.rfind("::");
  return last != std::string_view::npos && name.ends_with("Error") && name.substr(0, last).ends_with("Error");
}

}  // namespace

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

std::string BriefFunctionName(std::string_view symbol) { return BriefName(symbol).first; }

void PrepareBriefStacks() {
  static std::once_flag started;
  std::call_once(started, [] {
    try {
      SymbolsReading() = std::async(std::launch::async, ReadSymbols).share();
    } catch (const std::system_error&) {
      // Without a thread to spare, the first line reads them.
      SymbolsReading() = std::async(std::launch::deferred, ReadSymbols).share();
    }
  });
}

std::string BriefStackText(std::span<void* const> returnAddresses, bool untilScript, int limit) {
  if (returnAddresses.empty()) return {};
  const std::vector<Symbol>& symbols = Symbols();
  std::string text, last;
  for (void* address : returnAddresses) {
    // A return address points behind the call, which may be the next function already.
    const char* symbol = SymbolAt(symbols, reinterpret_cast<uintptr_t>(address) - 1);
    if (!symbol) continue;
    const auto [name, isOurs] = BriefName(Demangled(symbol));
    if (untilScript && name.starts_with(kScriptBoundary)) break;
    const bool isMachinery = IsErrorConstructor(name) || std::ranges::any_of(kMachinery, [&](auto part) {
                               return name.starts_with(part);
                             });
    if (!isOurs || isMachinery || name == last) continue;
    if (limit-- == 0) break;
    text += (text.empty() ? "  at " : "\n  at ") + name;
    last = name;
  }
  return text;
}

namespace {
std::atomic<std::string (*)()> gScriptStack = nullptr;
}  // namespace

std::string ScriptStackText() {
  std::string (*const source)() = gScriptStack;
  return source ? source() : "";
}

void SetScriptStackSource(std::string (*source)()) { gScriptStack = source; }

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
