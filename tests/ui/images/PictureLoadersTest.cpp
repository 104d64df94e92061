/*
 * Loads pictures from files, Base64 text, raw bytes and a local web server, takes screenshots, and
 * checks pixels, sprites, reported errors and script callbacks. In the fixture the Lua function
 * tell appends each result to the string told, which TakeTold returns and clears. Off Android a
 * file load has answered by the time the call returns, so told can be read at once; Android and
 * web loads need frames, hence RunUntil. Results therefore have to be collected before the next
 * request is judged.
 */
#include "engine/base/Encoding.h"
#include "engine/base/Files.h"
#include "engine/host/Platform.h"
#include "engine/script/Convert.h"
#include "support/PixelTest.h"
#include "support/ScriptedLoader.h"
#include "support/UITest.h"
#include "support/WebServer.h"
#include "ui/images/XUILoadImage.h"
#include "ui/images/XUIScreenShot.h"
#include "ui/images/XUISpriteRenderHeight.h"
#include "ui/images/XUIWebImage.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace XFrameWork;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Png(int width, int height, Color color) {
  return std::string(AsText(PixelTest::SolidImage(width, height, color).EncodePng()));
}

class PictureLoaders : public PixelTest {
 public:
  PictureLoaders() {
    loader->image = image;
    Expose("loader", loader);
    Expose("web", web);
    Eval("told = '' function tell(ok) told = told .. tostring(ok) .. ';' end");
  }
  std::string TakeTold() { return Eval("local was = told told = '' return was"); }
  void LoadFile(std::string path) {
    loader->pngPath = std::move(path);
    Eval("loader:LoadFile(tell)");
  }

  Handle<Canvas> canvas = AddCanvas();
  Handle<UIImage> image = AddImage(*canvas, {0, 0, 16, 16}, kBlack);
  Handle<XUILoadImage> loader = Add<XUILoadImage>(image);
  Handle<XUIWebImage> web = Add<XUIWebImage>(AddRect(*canvas, {40, 40, 16, 16}));
};
using PictureLoadersThread = PictureLoaders;

TEST_F(PictureLoaders, AFileReplacesThePictureOnlyWhenItDecodes) {
  const Handle<Sprite> shared = Sprite::New(ImageTexture::White());
  image->SetSprite(shared);
  LoadFile("");
  // One good file stands between three failures. Those after it leave the red picture in place,
  // and the image has taken the picture's size, 10 by 20, instead of its own 16 by 16.
  LoadFile(scratch.Write("red.png", Png(10, 20, kRed)));
  LoadFile(scratch.Path("missing.png"));
  LoadFile(scratch.Write("broken.png", "no picture"));
  EXPECT_EQ(TakeTold(), "false;true;false;false;");
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("load texture failed | ")));
  DrawFrame();
  EXPECT_THAT(Pixel(8, 8), IsColor(kRed));
  EXPECT_EQ(image->GetRectTransform().Size(), Vector2(10, 20));

  const Handle<Sprite> own = image->GetSprite();
  const Handle<Texture> texture = own->GetTexture();
  // The loader owns the sprite and texture that it made and takes them along. The sprite set from
  // outside survives. Destroy is deferred, so frames must pass before the handles read as false.
  Destroy(loader);
  RunFrames(2);
  EXPECT_FALSE(own || texture);
  EXPECT_TRUE(shared);
}

TEST_F(PictureLoaders, AJpegOfEmptyScansIsDamaged) {
  const std::string path = HostileInput("jpeg-3000-empty-scans.jpg").string();
  LoadFile(path);
  EXPECT_EQ(TakeTold(), "false;");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged JPG")));
  // The bytes go in through a global because binary data cannot be written into the script's
  // source; a Lua string holds any byte.
  Lua().Globals().Set("bytes", AsText(ReadFile(path)));
  EXPECT_THAT(ErrorOf("web:LoadImageFromBytes(bytes)"), HasSubstr("damaged JPG"));
}

TEST_F(PictureLoaders, SlicesAndSkipsARepeatedText) {
  loader->imgType = UIImage::Type::Sliced;
  const std::string text = Base64Encode(AsBytes(Png(8, 64, kRed)));
  loader->FillImageStr(text);
  loader->fullTop = false;
  // The same text again does no work, so the border still shows the first fullTop although the
  // flag has changed. New text is needed before the flag counts, which gives 2 and 4 in place of
  // 60 and 2.
  loader->FillImageStr(text);
  EXPECT_EQ(image->GetSprite()->Border(), Vector4(0, 60, 0, 2));
  EXPECT_EQ(image->GetType(), UIImage::Type::Sliced);
  loader->FillImageStr(Base64Encode(AsBytes(Png(8, 64, kBlue))));
  EXPECT_EQ(image->GetSprite()->Border(), Vector4(0, 2, 0, 4));
}

// The alias gives the tests that wait for a load in the background a suite name of their own, with
// the same fixture.
TEST_F(PictureLoadersThread, OnAndroidTheLastRequestAnswers) {
  SetPlatform(Platform::Android);
  LoadFile(scratch.Write("red.png", Png(8, 8, kRed)));
  // As a URL escape, %41 would turn into A and name another file, so the load works only if the
  // path is taken literally. The first request is overtaken and gives no answer, which leaves a
  // single true.
  LoadFile(scratch.Write("100%41 green.png", Png(8, 8, kGreen)));
  RunUntil([&] { return Eval("return told") != ""; });
  DrawFrame();
  EXPECT_THAT(Pixel(8, 8), IsColor(kGreen));
  EXPECT_EQ(TakeTold(), "true;");

  LoadFile(scratch.Path("missing.png"));
  RunUntil([&] { return Eval("return told") != ""; });
  EXPECT_EQ(TakeTold(), "false;");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("load texture failed | ")));
}

TEST_F(PictureLoadersThread, AWebImageShowsItsNewestLoad) {
  const WebServer server([](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.path == "/red" ? Png(4, 4, kRed) : "no picture", "image/png");
  });
  int ended = 0;
  const auto fetch = [&](std::string_view path) {
    web->LoadImageFromUrl(
        server.Url(path), [&] { ++ended; }, true);
  };
  // The second request replaces the first, so ended reaches 1 and not 2, and the first one's
  // failure is not reported: the error list below has exactly one entry. The later failed load
  // still calls back, but leaves red on show.
  fetch("/broken");
  fetch("/red");
  RunUntil([&] { return ended == 1; });
  fetch("/broken");
  RunUntil([&] { return ended == 2; });
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("error get image data from path = " + server.Url("/broken"))));
  DrawFrame();
  EXPECT_THAT(Pixel(48, 48), IsColor(kRed));

  fetch("/red");
  Eval("web:LoadImageFromUrl('" + scratch.Write("blue.png", Png(6, 2, kBlue)) + "', tell)");
  EXPECT_NE(ErrorOf("web:LoadImageFromBytes('no picture')"), "");
  // The frames give the overtaken /red a chance to arrive late; it must not cover the blue file.
  // The failed bytes do not disturb the picture either.
  RunFrames(3);
  DrawFrame();
  EXPECT_THAT(Pixel(48, 48), IsColor(kBlue));
  EXPECT_EQ(TakeTold(), "");
}

TEST_F(PictureLoaders, AScreenShotSavesItsRectangleOneAtATime) {
  AddQuad({10, 10, 4, 4}, kRed);
  const auto shot = Add<XUIScreenShot>(camera);
  Expose("shot", shot);
  const auto capture = [&](std::string_view name, int width = 8) {
    // The sizes carry fractions on purpose: 8.7 by 6.2 has to be saved as 8 by 6.
    Eval(Concat("shot:CaptureScreen({x = 10, y = 10, width = ", width, ".7, height = 6.2}, false, '",
                scratch.Path(name), "', tell)"));
  };
  capture("no target.png");
  RunFrames();
  camera->targetTexture = RenderTexture::New(kSide, kSide, 24);
  capture("outside.png", 500);
  RunFrames();
  EXPECT_EQ(TakeTold(), "false;false;");
  EXPECT_EQ(TakeErrors().size(), 1);

  capture("stopped.png");
  // Switching the camera's object off and on drops the capture that was waiting, so a.JPG is
  // accepted. Four requests from here on give three answers.
  camera->GetSceneObject()->SetActive(false);
  camera->GetSceneObject()->SetActive(true);
  capture("new/a.JPG");
  capture("busy.png");
  RunFrames();
  capture("b.jpg");
  RunFrames();
  EXPECT_EQ(TakeTold(), "false;true;true;");
  // The second byte tells the formats apart: P for PNG, 0xD8 for JPEG. The upper-case ending is
  // not taken for JPEG, and the missing folder new is created.
  const Bytes png = ReadFile(scratch.Path("new/a.JPG"));
  EXPECT_EQ(png[1], 'P');
  EXPECT_EQ(ReadFile(scratch.Path("b.jpg"))[1], 0xD8);
  const Image saved = Image::Decode(png);
  EXPECT_EQ(Vector2(saved.Width(), saved.Height()), Vector2(8, 6));
  // The quad covers 10 to 14 and the rectangle starts at 10, so the saved columns and rows 0 to 3
  // are red.
  EXPECT_THAT(saved.Get(1, 1).ToColor(), IsColor(kRed));
  EXPECT_THAT(saved.Get(6, 5).ToColor(), IsColor(kBlack));
}

using SpriteHeight = PixelTest;

TEST_F(SpriteHeight, ArrivesForTheFirstSprite) {
  ScriptedLoader scripts(scratch);
  const auto renderer = AddSprite({0, 0, 32, 32}, kWhite);
  const Handle<Sprite> sprite = renderer->GetSprite();
  sprite->GetTexture()->SetName("tree-02");
  renderer->SetSharedMaterial(Material::New(Shader::Find("XShader/HeightSprite")));
  renderer->SetSprite(nullptr);
  Add<XUISpriteRenderHeight>(renderer);
  RunFrames();
  EXPECT_TRUE(scripts.pending.empty());

  renderer->SetSprite(sprite);
  // Setting the sprite asks for the height map at once, without a frame. The name is the texture's
  // up to the dash plus _H.png, so tree-02 gives tree_H.png. The assertion guards the index that
  // follows.
  ASSERT_EQ(scripts.pending.size(), 1);
  EXPECT_EQ(scripts.pending[0].name, "tree_H.png");
  scripts.Answer(0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UISpriteHeight: load height null:")));

  scripts.Add("Map/Sprite2D/Height/tree_H.png", ImageTexture::New(SolidImage(1, 1, kBlack)));
  Add<XUISpriteRenderHeight>(renderer);
  RunFrames();
  scripts.AnswerMatching();
  DrawFrame();
  EXPECT_THAT(Pixel(8, 8), IsColor({0.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace Testing
