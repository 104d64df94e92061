#pragma once

#include "ui/effects/ClipRelay.h"

// Relays clipping to a fixed list: the stored one, or else the graphics below it when it is created.
class XUIClipProxy final : public XFrameWork::ClipRelay {
 public:
  using ClippableEvent = Engine::Event<const Engine::Rect&, bool>;

  void OnCreate() override;
  void SetClipRect(const Engine::Rect& clipRect, bool isValid) override;
  void Cull(const Engine::Rect& clipRect, bool isValid) override;

  static void Describe(Engine::Class<XUIClipProxy, XFrameWork::ClipRelay>& c);

  // Raised after the graphics have been told.
  ClippableEvent onCull;
  ClippableEvent onSetClipRect;

 private:
  Graphics Receivers() const override { return _maskableList; }

  Graphics _manualMaskables;
  Graphics _maskableList;
};
