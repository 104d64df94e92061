#pragma once

#include "engine/text/TextGraphic.h"

namespace Engine {

// A label that shows its text as it stands, for tools and tests. It needs no font to be set, and a search for
// a UIText does not find it.
class PlainText final : public TextGraphic {
 public:
  PlainText() { mRichText = false; }

  static void Describe(Class<PlainText, TextGraphic>& c);
};

}  // namespace Engine
