#pragma once

#include "engine/text/WorldText.h"

namespace XFrameWork {

// The world's text, under the framework's name.
class XUIMeshText : public Engine::WorldText {
 public:
  static void Describe(Engine::Class<XUIMeshText, Engine::WorldText>& c);
};

}  // namespace XFrameWork
