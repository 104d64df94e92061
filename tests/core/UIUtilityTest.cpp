/*
 * Asks through a script whether an image on the canvas shows a sprite with an ETC texture.
 */
#include "support/UITest.h"

namespace Engine {
namespace {

using namespace Testing;
using UIUtilityTest = UITest;

TEST_F(UIUtilityTest, ScriptsCanAskWhetherAnImageIsCompressed) {
  const auto image = AddImage(*canvas, {0, 0, 10, 10});
  Expose("image", image);
  const auto isEtc = [this] { return Eval("return XFrameWork.XUtility.IsUITextureFormatETC(image)"); };
  // An image that has no sprite yet answers false instead of raising an error.
  EXPECT_EQ(isEtc(), "false");
  for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::EtcRgb4}) {
    image->SetSprite(Sprite::New(ImageTexture::New(Image(4, 4, format))));
    EXPECT_EQ(isEtc(), format == TextureFormat::EtcRgb4 ? "true" : "false");
  }
}

}  // namespace
}  // namespace Engine
