/*
 * Keeps a state number and shows the sprite at that index of the list on the target, both on start
 * and whenever a state is set.
 */
#include "ui/images/XUIImageStateList.h"

#include "engine/gfx/SpriteRenderer.h"
#include "engine/script/Class.h"
#include "engine/ui/UIImage.h"

namespace XFrameWork {

using namespace Engine;

void XUIImageStateList::SetState(int index) {
  // Stored before the range check, so a state set while the list is still too short is shown by
  // OnStart if the list has been filled by then.
  m_state = index;
  if (index < 0 || index >= std::ssize(m_stateList)) return;
  // A copy, since showing a sprite can run a script that edits the list.
  const Handle<Sprite> sprite = m_stateList[index];
  SetComponent(m_target, sprite);
}

void XUIImageStateList::SetComponent(const Handle<Component>& target, const Handle<Sprite>& sprite) {
  // The target is held as a plain component, and one of another type is left alone.
  if (const auto image = target.As<UIImage>()) {
    image->SetSprite(sprite);
  } else if (const auto renderer = target.As<SpriteRenderer>()) {
    renderer->SetSprite(sprite);
  }
}

void XUIImageStateList::Describe(Class<XUIImageStateList, Component>& c) {
  c.Publish("XFrameWork.XUIImageStateList");
  c.Field<&XUIImageStateList::m_stateList>("m_stateList");
  c.Field<&XUIImageStateList::m_state>("m_state");
  c.Field<&XUIImageStateList::m_target>("m_target");
  c.Method<&XUIImageStateList::OnStart>("OnStart");
  c.Method<&XUIImageStateList::SetState>("SetState");
  c.Method<&XUIImageStateList::SetComponent>("SetComponent");
}
ENGINE_CLASS(XUIImageStateList);

}  // namespace XFrameWork
