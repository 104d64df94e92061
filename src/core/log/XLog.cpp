/*
 * Publishes the log to scripts, with one template serving all three levels: it joins the text
 * forms of its values and writes them as a single line.
 */
#include "core/log/XLog.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

struct XLog::ForScripts {
  template <LogType Type, size_t MaxValues>
  static void LogValues(const Rest<LuaValue>& values) {
    // The limit belongs to the level: an eighth value is refused by Log and LogError but accepted
    // by LogWarning.
    if (values.empty() || values.size() > MaxValues)
      throw TypeError(Concat("this level of XLog takes 1 to ", MaxValues, " values"));
    std::string line;
    for (const LuaValue& value : values) line += value.ToString();
    Log::Write(Type, std::move(line));
  }
};

void XLog::Describe(Class<XLog>& c) {
  c.Publish("XFrameWork.XLog");
  c.Field<&XLog::CTLOG_TAG_NORMAL>("CTLOG_TAG_NORMAL");
  c.Field<&XLog::CTLOG_TAG_WARNING>("CTLOG_TAG_WARNING");
  c.Field<&XLog::CTLOG_TAG_ERROR>("CTLOG_TAG_ERROR");
  c.Method<&ForScripts::LogValues<LogType::Log, 7>>("Log");
  c.Method<&ForScripts::LogValues<LogType::Warning, 9>>("LogWarning");
  c.Method<&ForScripts::LogValues<LogType::Error, 7>>("LogError");
  c.Method<&XLog::IsLogOpen>("IsLogOpen");
}
ENGINE_CLASS(XLog);

}  // namespace XFrameWork
