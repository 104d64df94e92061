/*
 * Adds options one at a time and, after each click or submit that the base dropdown has handled,
 * takes the sorting override off the open list's canvas.
 */
#include "ui/text/XUIDropdown.h"

#include "engine/script/Class.h"
#include "engine/ui/Canvas.h"

namespace XFrameWork {

// Edits a copy of the options and hands the whole list back, so the change goes through
// SetOptions.
void XUIDropdown::AddOption(std::string option) {
  std::vector<std::string> options = Options();
  options.push_back(std::move(option));
  SetOptions(std::move(options));
}

void XUIDropdown::OnPointerClick(Engine::PointerEvent& eventData) {
  Dropdown::OnPointerClick(eventData);
  KeepListInWindowOrder();
}

void XUIDropdown::OnSubmit(Engine::EventData& eventData) {
  Dropdown::OnSubmit(eventData);
  KeepListInWindowOrder();
}

void XUIDropdown::KeepListInWindowOrder() {
  // Runs after the base class, whose handling may have just opened the list. A closed list is left
  // alone.
  const auto list = IsExpanded() ? GetTransform()->Find(kListName) : nullptr;
  if (const auto canvas = list ? list->GetComponent<Engine::Canvas>() : nullptr)
    canvas->SetOverrideSorting(false);
}

void XUIDropdown::Describe(Engine::Class<XUIDropdown, Engine::Dropdown>& c) {
  c.Publish("XFrameWork.XUIDropdown");
  c.Method<&XUIDropdown::AddOption>("AddOption");
  c.Method<&XUIDropdown::OnPointerClick>("OnPointerClick");
  c.Method<&XUIDropdown::OnSubmit>("OnSubmit");
}
ENGINE_CLASS(XUIDropdown);

}  // namespace XFrameWork
