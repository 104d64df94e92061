#pragma once

#include "engine/text/UIText.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A control that shows one of its options, and opens a list of them all. "Builtin/Dropdown.prefab" is a whole
// one. The list is a copy of an inactive template, in which one toggle with a text stands for the options.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler, public CancelHandler {
 public:
  // Of the open list, which is a child with a canvas of its own.
  static constexpr std::string_view kListName = "Dropdown List";

  const std::vector<std::string>& Options() const { return mOptions; }
  void SetOptions(std::vector<std::string> options);
  // The index of the shown option, from 0. It is held to the options that there are.
  int Value() const { return mValue; }
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void RefreshShownValue();

  bool IsExpanded() const { return static_cast<bool>(mList); }
  void Show();
  // A press anywhere else hides it too.
  void Hide();

  void OnPointerClick(PointerEvent&) override { IsExpanded() ? Hide() : Show(); }
  void OnSubmit(EventData&) override { Show(); }
  void OnCancel(EventData&) override { Hide(); }
  void OnCreate() override;
  void OnDisable() override;

  static void Describe(Class<Dropdown, Selectable>& c);

  Event<int /*index*/> onValueChanged;

 private:
  Handle<RectTransform> ListTemplate() const;
  void AddItems(RectTransform& list);
  void KeepOnScreen(RectTransform& list) const;
  Task HideOnPressOutside();
  void Choose(int value);

  std::vector<std::string> mOptions;
  int mValue = 0;
  Handle<UIText> mCaption;
  // Without one, the list is that of the built-in dropdown.
  Handle<RectTransform> mTemplate;
  Handle<RectTransform> mList;
  Task mPressWatch;
};

}  // namespace Engine
