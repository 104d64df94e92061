/*
 * Prints debug messages to the standard output and registers the marker component's class.
 */
#include "shell/ConsoleServer.h"

#include "engine/script/Class.h"

namespace XFrameWork {

void ExtendDebugClass::ConsolePrint(const Engine::Component&, std::string_view message) {
  fmt::print("{}\n", message);
}

ENGINE_CLASS(ConsoleServer);

}  // namespace XFrameWork
