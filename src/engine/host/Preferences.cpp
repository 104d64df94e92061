/*
 * Looks up one integer in the persistent folder's JSON file, which is read and parsed anew at each
 * call.
 */
#include "engine/host/Preferences.h"

#include "engine/base/Files.h"
#include "engine/host/Platform.h"
#include "engine/reflect/JsonValue.h"

namespace Engine {

int Preferences::GetInt(std::string_view name, int fallback) {
  const std::string path = Folders::Persistent() + "/preferences.json";
  if (!IsFile(path)) return fallback;
  try {
    const JsonDocument document(AsText(ReadFile(path)));
    const std::optional<JsonValue> value = document.Root().Find(name);
    return value ? value->AsInteger() : fallback;
  } catch (const JsonError& error) {
    // The path goes in front, so the message tells which file is at fault.
    throw FormatError(path + ": " + error.Message());
  }
}

}  // namespace Engine
