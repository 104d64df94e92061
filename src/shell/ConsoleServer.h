#pragma once

#include "engine/scene/Component.h"

namespace XFrameWork {

// Marks the boot object of a game that has asked for its console.
class ConsoleServer : public Engine::Component {};

class ConsoleWindow {};

struct ExtendDebugClass {
  // One line on the standard output, past the log.
  static void ConsolePrint(const Engine::Component& sender, std::string_view message);
};

}  // namespace XFrameWork
