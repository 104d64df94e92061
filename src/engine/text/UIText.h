#pragma once

#include "engine/text/TextGraphic.h"

namespace Engine {

// The UI's text: rich, and able to tell what lies under a pointer.
class UIText : public TextGraphic {
 public:
  // Raised after every regeneration of any UIText, with that text.
  static Event<Handle<UIText>>& RegeneratedEvent();

  // Its own copy of its material, made on first use.
  Handle<Material> MaterialInstance();

  // As in TextInfo, for a point of the screen. The camera is none for an overlay canvas.
  std::optional<CharacterHit> NearestCharacter(Vector2 screenPoint, const Handle<Camera>& camera) const;
  std::optional<int> WordAt(Vector2 screenPoint, const Handle<Camera>& camera) const;
  std::optional<std::string> LinkIdAt(Vector2 screenPoint, const Handle<Camera>& camera) const;

  static void Describe(Class<UIText, TextGraphic>& c);

 private:
  void OnRegenerated() override { RegeneratedEvent()(this); }

  Handle<Material> mMaterialInstance;
};

}  // namespace Engine
