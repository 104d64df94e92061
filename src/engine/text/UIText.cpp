/*
 * Tells which character, word or link of a UI text lies under a point of the screen, and gives the
 * text a material of its own. The three queries take the same path: the point goes through the
 * camera into the text's local space, then into the tables of Info.
 */
#include "engine/text/UIText.h"

#include "engine/gfx/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/script/Class.h"
#include "engine/ui/ScreenPoints.h"

namespace Engine {
namespace {

Event<Handle<UIText>> gRegenerated;
// The event is shared by all texts and outlives them, so its listeners are dropped here.
const FrameHook kRelease(Phase::Release, [] { gRegenerated.Clear(); });

}  // namespace

Event<Handle<UIText>>& UIText::RegeneratedEvent() { return gRegenerated; }

Handle<Material> UIText::MaterialInstance() {
  const Handle<Material> shared = GetMaterial();
  // A material assigned since the last call differs from the copy, so it is copied in its turn.
  if (!shared || shared == mMaterialInstance) return shared;
  mMaterialInstance = shared->Copy();
  mMaterialInstance->SetName(shared->Name() + " (Instance)");
  // Makes the copy the current material, so that the next call finds it above and copies nothing.
  SetMaterial(mMaterialInstance);
  return mMaterialInstance;
}

std::optional<CharacterHit> UIText::NearestCharacter(Vector2 screenPoint,
                                                     const Handle<Camera>& camera) const {
  const auto point = ScreenPoints::ToLocal(GetRectTransform(), screenPoint, camera);
  return point ? Info().NearestCharacter(*point) : std::nullopt;
}

std::optional<int> UIText::WordAt(Vector2 screenPoint, const Handle<Camera>& camera) const {
  const auto point = ScreenPoints::ToLocal(GetRectTransform(), screenPoint, camera);
  return point ? Info().WordAt(*point) : std::nullopt;
}

std::optional<std::string> UIText::LinkIdAt(Vector2 screenPoint, const Handle<Camera>& camera) const {
  const auto point = ScreenPoints::ToLocal(GetRectTransform(), screenPoint, camera);
  // An index into the links, or nothing if either the point or the link is missing.
  const auto link = point ? Info().LinkAt(*point) : std::nullopt;
  return link ? std::optional(Info().links[*link].id) : std::nullopt;
}

void UIText::Describe(Class<UIText, TextGraphic>& c) {
  c.Publish("Engine.UIText");
  c.Property<&UIText::MaterialInstance>("materialInstance");
  c.Method<&UIText::LinkIdAt>("LinkIdAt", Defaults(Handle<Camera>()));
}
ENGINE_CLASS(UIText);

}  // namespace Engine
