#pragma once

#include "engine/text/Dropdown.h"

namespace XFrameWork {

// A dropdown whose list is drawn in its window's own order, not above all other canvases.
class XUIDropdown : public Engine::Dropdown {
 public:
  void AddOption(std::string option);

  void OnPointerClick(Engine::PointerEvent& eventData) override;
  void OnSubmit(Engine::EventData& eventData) override;

  static void Describe(Engine::Class<XUIDropdown, Engine::Dropdown>& c);

 private:
  void KeepListInWindowOrder();
};

}  // namespace XFrameWork
