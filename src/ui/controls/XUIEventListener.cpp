/*
 * Finds or creates the listener of an object and publishes its handlers and event methods to the
 * scripts. A script calls Get with an object, assigns the handler fields it wants on the result,
 * and the event methods then call those with the object first.
 */
#include "ui/controls/XUIEventListener.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

// Calling it again for the same object gives the listener that is already there, so handlers set
// earlier stay in place. Assigning a field that already holds a handler replaces that one; the
// fields do not collect several.
Handle<XUIEventListener> XUIEventListener::Get(SceneObject& object) {
  return object.GetOrAddComponent<XUIEventListener>();
}

void XUIEventListener::Describe(Class<XUIEventListener, EventTrigger>& c) {
  using Self = XUIEventListener;
  c.Publish("XFrameWork.XUIEventListener");
  c.Field<&Self::onBeginDrag>("onBeginDrag", Scripted);
  c.Field<&Self::onCancel>("onCancel", Scripted);
  c.Field<&Self::onDeselect>("onDeselect", Scripted);
  c.Field<&Self::onDrag>("onDrag", Scripted);
  c.Field<&Self::onDrop>("onDrop", Scripted);
  c.Field<&Self::onEndDrag>("onEndDrag", Scripted);
  c.Field<&Self::onInitializePotentialDrag>("onInitializePotentialDrag", Scripted);
  c.Field<&Self::onMove>("onMove", Scripted);
  c.Field<&Self::onSelect>("onSelect", Scripted);
  c.Field<&Self::onSubmit>("onSubmit", Scripted);
  c.Method<&Self::Get>("Get");
  c.Method<&Self::OnBeginDrag>("OnBeginDrag");
  c.Method<&Self::OnDrag>("OnDrag");
  c.Method<&Self::OnEndDrag>("OnEndDrag");
  c.Method<&Self::OnInitializePotentialDrag>("OnInitializePotentialDrag");
  c.Method<&Self::OnDrop>("OnDrop");
  c.Method<&Self::OnSelect>("OnSelect");
  c.Method<&Self::OnDeselect>("OnDeselect");
  c.Method<&Self::OnMove>("OnMove");
  c.Method<&Self::OnSubmit>("OnSubmit");
  c.Method<&Self::OnCancel>("OnCancel");
}
ENGINE_CLASS(XUIEventListener);

}  // namespace XFrameWork
