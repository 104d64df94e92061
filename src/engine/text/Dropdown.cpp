/*
 * Opens a copy of a template as the list of a dropdown and turns a change of one of its toggles
 * into the dropdown's value. Show makes the copy under the dropdown, has AddItems fill it and
 * KeepOnScreen place it, and starts a task that watches for presses elsewhere. While the list is
 * open, mList points to it, which is what IsExpanded reads. Choose, a press outside, a cancel and
 * disabling all close it through Hide. Values pass through SetValueWithoutNotify, which holds them
 * to the options and refreshes the caption.
 */
#include "engine/text/Dropdown.h"

#include "engine/assets/BuiltinAssets.h"
#include "engine/host/Input.h"
#include "engine/scene/Template.h"
#include "engine/script/Class.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRaycaster.h"

namespace Engine {
namespace {

constexpr int kListSortingOrder = 30000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  mOptions = std::move(options);
  // There may now be fewer options. With a value of 4 and three new options the value becomes 2,
  // and no listener is told.
  SetValueWithoutNotify(mValue);
}

void Dropdown::SetValue(int value) {
  const int before = mValue;
  SetValueWithoutNotify(value);
  // The held values are compared, so with three options and a value of 2, setting 9 raises no
  // event.
  if (mValue != before) onValueChanged(mValue);
}

void Dropdown::SetValueWithoutNotify(int value) {
  // The cast keeps the subtraction signed. Without options it gives -1, which the outer max lifts
  // to 0.
  mValue = std::max(0, std::min(value, static_cast<int>(mOptions.size()) - 1));
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // Without options the value 0 is no valid index, and the caption is emptied.
  if (mCaption) mCaption->SetText(static_cast<size_t>(mValue) < mOptions.size() ? mOptions[mValue] : "");
}

Handle<RectTransform> Dropdown::ListTemplate() const {
  if (mTemplate) return mTemplate;
  return BuiltinAssets::Find<SceneObject>("Builtin/Dropdown.prefab")->GetComponent<Dropdown>()->mTemplate;
}

void Dropdown::Show() {
  if (IsExpanded() || !IsActive() || !IsInteractable() || !GetComponentInParent<Canvas>()) return;
  const Handle<RectTransform> original = ListTemplate();
  const Handle<Toggle> item = original->GetComponentInChildren<Toggle>(true);
  // AddItems works in the toggle's parent, which must therefore lie within the copy. The check
  // precedes the copying, so a bad template leaves no list behind.
  if (!item || item->GetTransform() == original || !item->GetComponentInChildren<UIText>(true))
    throw InvalidOperationError("the template of dropdown '" + Name() +
                                "' needs a child with a toggle and a text");

  const Handle<SceneObject> list = Template::Instantiate(*original->GetSceneObject(), GetTransform());
  RectTransform& rect = RectTransform::Ensure(*list);
  mList = &rect;
  list->SetName(std::string(kListName));
  list->SetLayer(GetSceneObject()->Layer());
  const Handle<Canvas> canvas = list->GetOrAddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  // The search starts at the dropdown and not at the list, so it finds the surrounding canvas and
  // not the one just added.
  canvas->SetSortingLayerName(GetComponentInParent<Canvas>()->SortingCanvas()->SortingLayerName());
  canvas->SetSortingOrder(kListSortingOrder);
  list->GetOrAddComponent<UIRaycaster>();
  AddItems(rect);
  KeepOnScreen(rect);
  mPressWatch = StartTask(HideOnPressOutside());
  // The list is switched on last, when its items and its place are settled.
  list->SetActive(true);
}

// The items stand under each other in the parent of the first, and the list shrinks to fit a few.
void Dropdown::AddItems(RectTransform& list) {
  // This is the copy's own toggle, so destroying it below leaves the template whole.
  const Handle<SceneObject> pattern = list.GetComponentInChildren<Toggle>(true)->GetSceneObject();
  RectTransform& content = RectTransform::Ensure(*pattern->GetTransform()->Parent()->GetSceneObject());
  const float itemHeight = RectTransform::Ensure(*pattern).Size().y;
  // With a copy, the count and the indices stay right even if something replaces mOptions during
  // the loop.
  const std::vector<std::string> options = mOptions;
  const int count = static_cast<int>(options.size());
  for (int index = 0; index < count; ++index) {
    const Handle<SceneObject> item = Template::Instantiate(*pattern, &content);
    item->SetName("Item " + std::to_string(index));
    item->GetComponentInChildren<UIText>(true)->SetText(options[index]);
    RectTransform& rect = RectTransform::Ensure(*item);
    // Measured from the top of the content. With a height of 20 and a pivot of 0.5, the first item
    // sits at -10 and the second at -30.
    rect.Place(kAxisY, 1, 1, -itemHeight * (index + 1 - rect.Pivot().y), itemHeight);
    const Handle<Toggle> toggle = item->GetComponent<Toggle>();
    // Set before the listener is added and without notice, since marking the current item must not
    // choose it.
    toggle->SetOnWithoutNotify(index == mValue);
    // The new state is ignored, so switching the current item off chooses it as well and closes
    // the list.
    toggle->onValueChanged.Add([self = Handle(this), index](bool) {
      if (self) self->Choose(index);
    });
    item->SetActive(true);
  }
  DestroyNow(pattern);
  content.SetSize(kAxisY, itemHeight * count);
  // With items of 20 and a list of 150, three options shrink it to 60, while twenty leave it at
  // 150 over a content of 400.
  list.SetSize(kAxisY, std::min(list.Size().y, itemHeight * count));
}

// A list that would leave the canvas at the bottom opens upwards, if it fits there.
void Dropdown::KeepOnScreen(RectTransform& list) const {
  const RectTransform& root = GetComponentInParent<Canvas>()->RootCanvas()->GetRectTransform();
  const Bounds below = list.BoundsIn(root);
  // Opened upwards, the list would stand on the dropdown's top edge. With that edge at -200 and a
  // list 150 high, its top would be at -50.
  const float topAbove = GetRectTransform().BoundsIn(root).Max().y + below.Size().y;
  if (below.Min().y >= root.GetRect().y || topAbove > root.GetRect().YMax()) return;
  // Pivot, anchors and offset are mirrored together. A pivot of 1, anchors at 0 and an offset of 2
  // become 0, 1 and -2. The anchors also trade places, so that the lower one stays the lower.
  list.SetPivot({list.Pivot().x, 1 - list.Pivot().y});
  list.Place(kAxisY, 1 - list.AnchorMax().y, 1 - list.AnchorMin().y, -list.AnchoredPosition().y,
             list.SizeDelta().y);
}

Task Dropdown::HideOnPressOutside() {
  // A press on the dropdown itself does not count as outside. If it hid the list, the click that
  // follows would find it closed and open it again.
  const auto isPressedOutside = [this] {
    if (!Input::WasButtonPressed(MouseButton::Left)) return false;
    const Handle<Canvas> canvas = GetComponentInParent<Canvas>();
    const Handle<Camera> camera = canvas ? canvas->EventCamera() : nullptr;
    return !ScreenPoints::IsInside(*mList, Input::MousePosition(), camera) &&
           !ScreenPoints::IsInside(GetRectTransform(), Input::MousePosition(), camera);
  };
  // The press that made a script show the list must not hide it.
  co_await NextFrame();
  while (mList && !isPressedOutside()) co_await NextFrame();
  Hide();
}

void Dropdown::Hide() {
  mPressWatch.Stop();
  // The handle is emptied before the list is destroyed, so a call that comes in meanwhile sees a
  // closed dropdown. Without an open list nothing happens.
  if (const Handle<RectTransform> list = std::exchange(mList, nullptr)) DestroyNow(list->GetSceneObject());
}

void Dropdown::Choose(int value) {
  // The list is closed before the value is set, so listeners find the dropdown collapsed.
  Hide();
  Select();
  SetValue(value);
}

void Dropdown::OnCreate() {
  Selectable::OnCreate();
  // Holds the initial value to the options and fills the caption, without an event.
  SetValueWithoutNotify(mValue);
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::Describe(Class<Dropdown, Selectable>& c) {
  c.Publish("Engine.Dropdown");
  c.Field<&Dropdown::mOptions>("options", Stored);
  c.Field<&Dropdown::mValue>("value", Stored);
  c.Field<&Dropdown::mCaption>("captionText");
  c.Field<&Dropdown::mTemplate>("template");
  c.Field<&Dropdown::onValueChanged>("onValueChanged", Scripted);
  // The field of this name is the bare member, while the property goes through the setter, which
  // also corrects the value and the caption. The same holds for "value".
  c.Property<&Dropdown::Options, &Dropdown::SetOptions>("options");
  c.Property<&Dropdown::Value, &Dropdown::SetValue>("value");
  c.Property<&Dropdown::IsExpanded>("isExpanded");
  c.Method<&Dropdown::SetValueWithoutNotify>("SetValueWithoutNotify");
  c.Method<&Dropdown::RefreshShownValue>("RefreshShownValue");
  c.Method<&Dropdown::Show>("Show");
  c.Method<&Dropdown::Hide>("Hide");
}
ENGINE_CLASS(Dropdown);

}  // namespace Engine
