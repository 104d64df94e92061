/*
 * Turns native stack frames into text. HostMethod cuts a symbol down to its type and method, and
 * FormatHostStack joins the frames from a start index on. HostStackText feeds it the current
 * stack.
 */
#include "shell/HostStack.h"

#include <utility>

#include "engine/base/Strings.h"
#include "engine/base/ToText.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr std::string_view kSkippedMethod = "GetStackTrace";
// Native frames tell nothing of their variables, so the list of them is always empty.
constexpr std::string_view kNoLocals = "[] ";

// Drops template arguments, parameter lists, tags and the insides of lambda names.
std::string WithoutBrackets(std::string_view symbol) {
  std::string plain;
  int depth = 0;
  for (const char letter : symbol) {
    if (Contains("<([{", {&letter, 1})) {
      ++depth;
    } else if (Contains(">)]}", {&letter, 1})) {
      // Held at 0 for a closing bracket without a partner, as in "operator->"; a negative depth
      // would drop the letters after it.
      depth = std::max(depth - 1, 0);
    } else if (depth == 0) {
      plain += letter;
    }
  }
  return plain;
}

std::string_view Heading(const HostMethod& method, bool withLocals) {
  if (!withLocals) return "Null";
  return method.name.empty() ? kNullMethodBaseArg : kNoLocals;
}

std::string_view FileTitle(std::string_view path) {
  // Without a slash, rfind gives npos, and npos + 1 is 0, which keeps the whole path.
  path = TrimEnd(path, "/");
  return path.empty() ? "Null" : path.substr(path.rfind('/') + 1);
}

}  // namespace

HostMethod::HostMethod(const StackFrame& frame) {
  // "int A::B::Get(int) const" becomes "int A::B::Get". With " const" left in, the cut at the last
  // space would take "const" for the name.
  const std::string plain = ReplaceAll(WithoutBrackets(frame.function), " const", "");
  // A template's symbol begins with its result type.
  const std::string qualified = plain.substr(plain.rfind(' ') + 1);
  // Each part pushes the previous one into `type`, so A, B, Get end as type B and name Get. The
  // empty parts between two colons are skipped.
  for (std::string& part : Split(qualified, ':')) {
    if (!part.empty()) type = std::exchange(name, std::move(part));
  }
}

std::string FormatHostStack(std::span<const StackFrame> frames, int startIndex, bool withLocals) {
  std::string text;
  for (int index = std::max(startIndex, 0); index < std::ssize(frames); ++index) {
    const StackFrame& frame = frames[index];
    const HostMethod method(frame);
    if (method.name == kSkippedMethod) continue;
    text += Concat(index == startIndex ? Heading(method, withLocals) : ", ", '\n',
                   method.name.empty() ? kNullMethodBaseName : method.name, ", ", FileTitle(frame.file), ": ",
                   frame.line);
  }
  return text;
}

// Must stay a frame of its own, because the start index 1 is there to skip it.
[[gnu::noinline]] std::string HostStackText(bool withLocals) {
  return FormatHostStack(CaptureStack(), 1, withLocals);
}

}  // namespace XFrameWork
