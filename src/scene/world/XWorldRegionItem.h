#pragma once

#include "engine/ui/UIImage.h"

namespace XFrameWork {

// Tints a region's image through a copy of its material that it owns from creation to destruction.
class XWorldRegionItem : public Engine::Component {
 public:
  // "_MainColor", and "_MaskAlphaScale" from the grid style.
  void SetColor(Engine::Color color, int32_t gridStyle);

  void OnCreate() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<XWorldRegionItem, Engine::Component>& c);

 private:
  bool TakeImage();
  std::string LacksImage() const;

  Engine::Handle<Engine::UIImage> mImage;
  Engine::Handle<Engine::Material> mMat;
};

}  // namespace XFrameWork
