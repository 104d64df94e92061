#pragma once

#include "engine/ui/MaskableGraphic.h"

namespace XFrameWork {

// An invisible graphic that passes what the rectangle masks tell it on to other graphics.
class ClipRelay : public Engine::MaskableGraphic {
 public:
  void SetClipRect(const Engine::Rect& clipRect, bool isValid) override;
  void Cull(const Engine::Rect& clipRect, bool isValid) override;

 protected:
  using Graphics = std::vector<Engine::Handle<Engine::MaskableGraphic>>;

  // It may be among them itself.
  virtual Graphics Receivers() const = 0;

 private:
  void OnPopulateMesh(Engine::VertexCollector&) final {}
  template <class Call>
  void Relay(Call tell);

  // Keeps relays that list each other from going round for ever.
  bool mIsRelaying = false;
};

}  // namespace XFrameWork
