#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

// A graphic that the rectangle masks above it clip.
class MaskableGraphic : public Graphic {
 public:
  bool IsMaskable() const { return mMaskable; }
  void SetMaskable(bool maskable) { mMaskable = maskable; }

  // The canvas calls these once the frame's update is done: the first when the masks' common rectangle is
  // new, the second also when the graphic has moved. The rectangle is in the root canvas's space, and is not
  // valid when the masks have nothing in common. When the last mask goes, it calls SetClipRect({}, false).
  virtual void SetClipRect(const Rect& clipRect, bool isValid);
  virtual void Cull(const Rect& clipRect, bool isValid);

  static void Describe(Class<MaskableGraphic, Graphic>& c);

 protected:
  MaskableGraphic() = default;

 private:
  friend class CanvasContent;

  // What the canvas last told it.
  struct Clipping {
    std::optional<Rect> rect;
    uint32_t worldVersion = 0;
    uint32_t rendererVersion = 0;
  };

  Clipping mClipping;
  bool mMaskable = true;
};

}  // namespace Engine
