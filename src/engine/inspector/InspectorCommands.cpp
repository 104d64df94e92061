/*
 * Keeps one list of console commands, in order of registration, and runs a typed line against it.
 * Running splits the line at its first blank and looks the first word up.
 */
#include "engine/inspector/InspectorCommands.h"

#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"

namespace Engine::InspectorCommands {
namespace {

std::vector<InspectorCommand>& Commands() {
  // Made on first use and never destroyed, so it does not depend on the order in which static
  // objects come and go.
  static auto& commands = *new std::vector<InspectorCommand>;
  return commands;
}

const FrameHook kRelease(Phase::Release, [] { Commands().clear(); });

}  // namespace

void Register(InspectorCommand command) {
  std::vector<InspectorCommand>& commands = Commands();
  const auto same = std::ranges::find(commands, command.name, &InspectorCommand::name);
  if (same != commands.end())
    *same = std::move(command);
  else
    commands.push_back(std::move(command));
}

const InspectorCommand* Find(std::string_view nameOrAlias) {
  // An empty alias would otherwise match an empty name.
  if (nameOrAlias.empty()) return nullptr;
  for (const InspectorCommand& command : Commands()) {
    if (command.name == nameOrAlias || command.alias == nameOrAlias) return &command;
  }
  return nullptr;
}

const std::vector<InspectorCommand>& All() { return Commands(); }

std::optional<std::string> Run(std::string_view line) {
  // Only one blank is dropped: "say  hi" passes " hi".
  const size_t blank = line.find_first_of(" \t\r\n");
  const std::string_view name = line.substr(0, blank);
  const std::string argument(blank == std::string_view::npos ? "" : line.substr(blank + 1));
  const InspectorCommand* const command = Find(name);
  if (!command) return std::nullopt;
  // A copy: the command may register others, which moves the list.
  const auto run = command->run;
  // A command without a function answers an empty text, unlike an unknown one.
  return run ? run(argument) : "";
}

}  // namespace Engine::InspectorCommands
