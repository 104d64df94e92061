#pragma once

#include "engine/text/FontAsset.h"

namespace Engine {

// What holds for all texts.
class TextSettings final : public Asset {
 public:
  // Below assets/. It is packed with every game, which may bring its own.
  static constexpr std::string_view kDefaultPath = "Fonts/TextSettings.asset";

  // The installed settings while they live, or else the framework's own, which use this machine's fonts.
  static Handle<TextSettings> Active();
  static void Install(const Handle<TextSettings>& settings);

  static void Describe(Class<TextSettings, Asset>& c);

  // For texts that have none.
  Handle<FontAsset> defaultFont;
  // Asked after a font's own.
  std::vector<Handle<FontAsset>> fallbacks;
};

}  // namespace Engine
