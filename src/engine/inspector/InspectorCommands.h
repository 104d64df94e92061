#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The console commands that the remote inspector runs. Main thread only: commands run there, in a frame.
namespace Engine {

struct InspectorCommand {
  std::string name;
  // Another name that a console user may type; may be empty.
  std::string alias;
  std::string category;
  std::string description;
  std::vector<std::string> examples;
  // Takes what follows the name on the command line, without the blank between, and answers a text.
  std::function<std::string(const std::string& argument)> run;
};

namespace InspectorCommands {

// Replaces a command of the same name. Commands stay until the engine shuts down.
void Register(InspectorCommand command);
// By name or alias, exactly as written.
const InspectorCommand* Find(std::string_view nameOrAlias);
const std::vector<InspectorCommand>& All();

// The first word of `line` names the command; nothing when there is no such command. What the command
// throws comes back as an Error.
std::optional<std::string> Run(std::string_view line);

}  // namespace InspectorCommands

}  // namespace Engine
