/*
 * Checks that a game's own text settings replace the engine's and can be cleared again, and that
 * the packer opens font files.
 */
#include "engine/text/TextSettings.h"
#include "resources/XResourceUtil.h"
#include "support/PackedGameTest.h"

namespace XFrameWork {
namespace {

using Engine::TextSettings;

class TextSettingsTest : public Testing::PackedGameTest {};

TEST_F(TextSettingsTest, TheGamesOwnAreInstalledUntilTheyAreCleared) {
  AddAsset("Fonts/TextSettings.asset",
           R"({"$type": "TextSettings", "defaultFont": {"asset": "Fonts/Chinese.ttc"}})");
  AddAsset("Fonts/Chinese.ttc.settings", R"({"fallbacks": [{"asset": "Fonts/Latin.ttf"}]})");
  Start();
  // The second round shows that installing again over active settings changes nothing.
  for (int time = 0; time < 2; ++time) {
    EXPECT_EQ(Eval(R"(XFrameWork.XResourceUtil.InitTextSettings()
                      local font = Engine.TextSettings.active.defaultFont
                      return font.name, font.fallbacks[1].name)"),
              "Chinese Latin");
  }
  // After clearing, Active still gives settings, now the default ones with Latin as their font.
  XResourceUtil::ClearTextSettings();
  EXPECT_EQ(TextSettings::Active()->defaultFont->Name(), "Latin");
}

TEST_F(TextSettingsTest, ThePackerRefusesAFileThatIsNoFont) {
  // The extension is right, so only the content can be the reason for refusal.
  AddAsset("Fonts/Title.ttf", "not a font");
  EXPECT_THAT([&] { PackGame(); },
              testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("Fonts/Title.ttf")));
}

}  // namespace
}  // namespace XFrameWork
