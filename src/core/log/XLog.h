#pragma once

#include <vector>

#include "core/text/XString.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {

// The framework's and the scripts' way into the log. Each call writes one line, made of the text forms of
// its values with nothing between them. Nothing is filtered, and any thread may call.
class XLog {
 public:
  static void Describe(Engine::Class<XLog>& c);

  // For the scripts to put before their own lines.
  static inline std::string CTLOG_TAG_NORMAL = "[_XX_N] ";
  static inline std::string CTLOG_TAG_WARNING = "[_XX_W] ";
  static inline std::string CTLOG_TAG_ERROR = "[_XX_E] ";

  template <class... Values>
  static void Log(const Values&... values) {
    Engine::Log::Info(Line(values...));
  }
  template <class... Values>
  static void LogWarning(const Values&... values) {
    Engine::Log::Warning(Line(values...));
  }
  template <class... Values>
  static void LogError(const Values&... values) {
    Engine::Log::Error(Line(values...));
  }
  // An error line of the failure's message, followed directly by its stack.
  static void LogFailure(const Engine::Error& error) { LogError(error.Message(), error.Stack()); }

  static bool IsLogOpen() { return true; }

 private:
  // What the scripts call. Its frames count among the log's own, which an error line does not name.
  struct ForScripts;

  template <class... Values>
  static std::string Line(const Values&... values) {
    return XString::StringConcat(values...);
  }
  // A list by itself is written in brackets, with a line feed after each element.
  template <class T>
  static std::string Line(const std::vector<T>& list) {
    std::string line = "[ ";
    for (const T& element : list) line += Engine::ToText(element) + '\n';
    return line + " ]";
  }
};

}  // namespace XFrameWork
