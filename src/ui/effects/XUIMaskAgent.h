#pragma once

#include "ui/effects/ClipRelay.h"

// Relays clipping to whatever active graphics are below it at the time.
class XUIMaskAgent final : public XFrameWork::ClipRelay {
 public:
  static void Describe(Engine::Class<XUIMaskAgent, XFrameWork::ClipRelay>&) {}

 private:
  Graphics Receivers() const override;
};
