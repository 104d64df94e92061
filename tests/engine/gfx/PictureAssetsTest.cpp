/*
 * Checks pictures on their way from file bytes to drawn pixels, along with the sprites, atlases,
 * materials and meshes read from files. The image tests call the codecs directly, with pictures
 * encoded on the spot, stored samples and damaged bytes. The asset tests mostly go through Decode,
 * which picks the kind by path and hands it a resolver for the assets it refers to, and then draw
 * the result and compare pixels. Refusals are matched by error type and part of the message, so a
 * change of wording can fail them. The screen tests at the end cover when a graphics context is
 * made and when a new resolution takes effect.
 */
#include <zlib.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetSources.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/base/Files.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/host/Screen.h"
#include "engine/script/Convert.h"
#include "support/PixelTest.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;
using testing::ThrowsMessage;

using PictureAssetsTest = PixelTest;

// Red above blue.
Image TwoBands() {
  // Row 0 is the bottom one, so pasting at y 16 puts red into rows 16 to 31.
  Image image = PixelTest::SolidImage(16, 32, kBlue);
  image.Paste(PixelTest::SolidImage(16, 16, kRed.WithAlpha(0.5f)), 0, 16);
  return image;
}

Handle<Object> Decode(AssetFile file, const AssetResolver& resolver = BuiltinAssets::Resolve) {
  return AssetKind::Of(file.path)->decode(file, resolver);
}

Handle<SpriteAtlas> PackAtlas(const std::vector<AssetFile>& members) {
  // The members are first combined into the bytes of one atlas file, which then go through Decode
  // like those of any other asset.
  return Decode({"Icons.atlas", AssetKind::Of("Icons.atlas")->combine(members)}).As<SpriteAtlas>();
}

TEST(ImageTest, CodecsKeepThePictureAndWriteTheTopRowFirst) {
  const Image image = TwoBands();
  EXPECT_TRUE(std::ranges::equal(Image::Decode(image.EncodePng()).Data(), image.Data()));
  EXPECT_EQ(Image::Decode(image.Converted(TextureFormat::RGB24).EncodePng()).Format(), TextureFormat::RGB24);
  const Image lossy = Image::Decode(image.EncodeJpg(50));
  // JPG loses detail, so the colours get a tolerance and are read at rows 30 and 2, far from the
  // edge at row 16.
  EXPECT_THAT(lossy.Get(8, 30).ToColor(), IsColor(kRed, 0.05f));
  EXPECT_THAT(lossy.Get(8, 2).ToColor(), IsColor(kBlue, 0.05f));

  // The first row of a PNG's data: its filter, then pixels of which the first is stored as it is.
  const Bytes png = image.EncodePng();
  // A chunk's data follows its four-letter type, hence the 4.
  const size_t data = AsText(png).find("IDAT") + 4;
  Bytes rows(4096);
  // On the way in, size is the room in rows: 32 rows of one filter byte and 64 bytes of pixels
  // need 2080 of the 4096. The input runs on to the end of the file, but uncompress stops where
  // the zlib stream ends.
  uLongf size = rows.size();
  ASSERT_EQ(uncompress(rows.data(), &size, &png[data], png.size() - data), Z_OK);
  // PNG filters predict from the left and upper neighbours, which count as zero for the first
  // pixel of the first row, so its bytes can be compared directly.
  EXPECT_EQ(Color32(rows[1], rows[2], rows[3]), Color32(kRed));
}

// One of the files that other tools wrote, described in pictures/README.md.
Bytes PictureFile(std::string_view name) {
  return ReadFile((SourcePath("tests/engine/gfx/pictures") / name).string());
}

TEST(ImageTest, DamagedAndHugePicturesAreRefused) {
  const Bytes png = TwoBands().EncodePng(), jpg = TwoBands().EncodeJpg();
  for (const Bytes& file : {png, jpg, PictureFile("rgba16-interlaced.png")}) {
    // Each cut lacks at least 21 bytes, more than the 12 of a PNG's end chunk, so it is not just
    // the closing chunk that is lost. Steps of 7 keep the number of decodes low while the cuts
    // still fall at varied places.
    for (size_t size = 0; size + 20 < file.size(); size += 7)
      EXPECT_THROW(Image::Decode(ByteSpan(file).first(size)), FormatError) << size;
  }

  Bytes widePng = png, wideJpg = jpg;
  // The width is stored big-endian in bytes 16 to 19, so this adds 65536 to it and 16 becomes
  // 65552.
  widePng[17] = 1;
  // The checksum covers the chunk's type and its 13 bytes of data, 17 in all from byte 12. It is
  // renewed so that the width, not a wrong checksum, is what gets the file refused.
  const uint32_t checksum = crc32(0, &widePng[12], 17);
  for (int i = 0; i < 4; ++i) widePng[29 + i] = checksum >> (24 - 8 * i);
  // Behind the two marker bytes come the length (2), the precision (1) and the height (2), so byte
  // 7 is the high byte of the width: 0x0010 becomes 0xF010, which is 61456.
  wideJpg[AsText(jpg).find("\xFF\xC0") + 7] = 0xF0;
  for (const Bytes& file : {widePng, wideJpg})
    EXPECT_THAT([&] { Image::Decode(file); }, ThrowsMessage<FormatError>(HasSubstr("outside 1 to 8192")));
}

Bytes HostileJpeg() { return ReadFile(HostileInput("jpeg-3000-empty-scans.jpg").string()); }

TEST(ImageTest, InkProgressiveAndInterlacedFilesGiveTheConvertersPixels) {
  // Each entry is a file, the reference picture for it and the format both must decode to. Grey
  // becomes RGB24, grey with alpha RGBA32, and 16 bits per channel are reduced to 8.
  const std::tuple<const char*, const char*, TextureFormat> kFiles[] = {
      {"cmyk-adobe-inverted.jpg", "cmyk-adobe-inverted.png", TextureFormat::RGB24},
      {"cmyk-no-marker.jpg", "cmyk-no-marker.png", TextureFormat::RGB24},
      {"ycck-adobe-inverted.jpg", "ycck-adobe-inverted.png", TextureFormat::RGB24},
      {"progressive.jpg", "progressive.png", TextureFormat::RGB24},
      {"rgb16-interlaced.png", "rgb16-interlaced-as-8.png", TextureFormat::RGB24},
      {"rgba16-interlaced.png", "rgba16-interlaced-as-8.png", TextureFormat::RGBA32},
      {"grey16-interlaced.png", "grey16-interlaced-as-8.png", TextureFormat::RGB24},
      {"grey-alpha16-interlaced.png", "grey-alpha16-interlaced-as-8.png", TextureFormat::RGBA32}};
  for (const auto& [file, reference, format] : kFiles) {
    SCOPED_TRACE(file);
    const Image ours = Image::Decode(PictureFile(file)), theirs = Image::Decode(PictureFile(reference));
    ASSERT_EQ(ours.Format(), format);
    ASSERT_EQ(theirs.Format(), format);
    // The sizes must agree before the loop below, which uses one index for both pictures and would
    // otherwise read past the shorter one.
    ASSERT_EQ(std::pair(ours.Width(), ours.Height()), std::pair(theirs.Width(), theirs.Height()));
    int worst = 0;
    for (size_t at = 0; at < ours.Data().size(); ++at)
      worst = std::max(worst, std::abs(ours.Data()[at] - theirs.Data()[at]));
    // One step out of 255 is left for differences in rounding.
    EXPECT_LE(worst, 1);
  }
}

TEST(ImageTest, TheHeaderTellsWhatDecodingHolds) {
  // The header gives a stored size of 8 x 4 and a visible one of 6 x 3. The data is two blocks of
  // 8 bytes, each covering 4 x 4 pixels.
  const Bytes pkm{'P',  'K', 'M', ' ', '1', '0', 0, 0, 0,    8, 0, 4, 0, 6, 0, 3,
                  0xFF, 0,   0,   0,   0,   0,   0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0};
  for (const Bytes& file :
       {TwoBands().EncodePng(), TwoBands().Converted(TextureFormat::RGB24).EncodePng(),
        TwoBands().EncodeJpg(), PictureFile("progressive.jpg"), PictureFile("grey-alpha16-interlaced.png"),
        PictureFile("grey16-interlaced.png"), pkm}) {
    EXPECT_EQ(Image::DecodedSize(file), Image::Decode(file).Data().size());
  }
  // 5000 pixels of four bytes each.
  EXPECT_EQ(Image::DecodedSize(Image(5000, 1).EncodePng()), 20000u);
  // A JPG that ends before its size is told, like a format that is not known, gives 0 instead of
  // an error.
  EXPECT_EQ(Image::DecodedSize(ToBytes("\xFF\xD8\xFF")), 0u);
  EXPECT_EQ(Image::DecodedSize(ToBytes("GIF89a")), 0u);
}

// Where the coded data of the scan whose marker stands at `scan` ends: inside it, a 0xFF byte is followed by
// 0 or by a restart marker.
size_t ScanEnd(const Bytes& file, size_t scan) {
  // Behind the two marker bytes stands the length of the scan's header, which counts its own two
  // bytes, so this lands on the first coded byte.
  size_t at = scan + 2 + (file[scan + 2] << 8 | file[scan + 3]);
  // Masking with 0xF8 makes the restart markers 0xD0 to 0xD7 all equal 0xD0, while 0xDA, the next
  // scan, gives 0xD8 and ends the search. If no marker follows, the result is the last byte's
  // index.
  while (at + 1 < file.size() && !(file[at] == 0xFF && file[at + 1] != 0 && (file[at + 1] & 0xF8) != 0xD0))
    ++at;
  return at;
}

// The second scan, with the tables before it, repeated: the library takes the file with a warning.
Bytes WithSecondScanRepeated(const Bytes& file, int times) {
  const auto scanAfter = [&](size_t at) { return AsText(file).find("\xFF\xDA", at); };
  // The range starts where the first scan's data ends, not at the second marker, so the tables
  // between the two are repeated along with the scan that needs them.
  const size_t start = ScanEnd(file, scanAfter(0)), end = ScanEnd(file, scanAfter(start));
  Bytes repeated(file.begin(), file.begin() + end);
  for (int time = 0; time < times; ++time)
    repeated.insert(repeated.end(), file.begin() + start, file.begin() + end);
  repeated.insert(repeated.end(), file.begin() + end, file.end());
  return repeated;
}

TEST(ImageTest, AProgressiveFileOfFarMoreScansThanEncodersWriteIsDamaged) {
  const Bytes file = PictureFile("progressive.jpg");
  const Image picture = Image::Decode(file);
  // The file has ten scans: 90 repeats bring it to exactly 100, which still decodes, and 91 bring
  // it to 101.
  EXPECT_TRUE(std::ranges::equal(Image::Decode(WithSecondScanRepeated(file, 90)).Data(), picture.Data()));
  EXPECT_THAT([&] { Image::Decode(WithSecondScanRepeated(file, 91)); },
              ThrowsMessage<FormatError>(HasSubstr("damaged JPG: it has more than 100 scans")));
  // Three thousand scans, of which each is cut short.
  EXPECT_THAT([] { Image::Decode(HostileJpeg()); },
              ThrowsMessage<FormatError>(HasSubstr("damaged JPG: Corrupt JPEG data: premature end")));
}

TEST_F(PictureAssetsTest, AJpegOfEmptyScansIsDamagedAsATextureAndAsABundlesAsset) {
  const Bytes hostile = HostileJpeg();
  Lua().Globals().Set("bytes", AsText(hostile));
  EXPECT_THAT(ErrorOf("Engine.ImageTexture.Decode(bytes)"), HasSubstr("damaged JPG"));

  BundleWriter writer;
  writer.Add({"Map/Ground.jpg", hostile});
  const Bytes bundled = writer.Finish();
  // The bundle gets a function that makes a stream, not a stream. The function refers to bundled,
  // which therefore has to outlive its calls.
  const auto bundle = AssetBundle::Open([&] { return std::make_shared<MemoryBundleStream>(bundled); }, "map");
  ASSERT_TRUE(bundle);
  // The asset is asked for by its bare name, without folder or extension. A failed load gives an
  // empty handle and reports the error instead of throwing it.
  EXPECT_FALSE(bundle->Load<Texture>("Ground"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("damaged JPG")));
}

TEST_F(PictureAssetsTest, ACompressedPictureIsDrawn) {
  // One block of 4 x 4, red in both of its halves.
  const Bytes file{'P', 'K', 'M', ' ', '1', '0', 0, 0, 0, 4, 0, 4, 0, 4, 0, 4, 0xFF, 0, 0, 0, 0, 0, 0, 0};
  const auto texture = Decode({"a.pkm", file}).As<Texture>();
  // The picture stays in its compressed format instead of being unpacked to RGBA.
  EXPECT_EQ(texture->Format(), TextureFormat::EtcRgb4);
  AddQuad({0, 0, 64, 64}, kWhite)->GetMaterial()->SetMainTexture(texture);
  DrawFrame();
  EXPECT_THAT(Pixel(8, 8), IsColor(kRed));
}

TEST_F(PictureAssetsTest, SettingsShapeATextureAndItsSprite) {
  const AssetFile file{
      "UI/Flag.png", TwoBands().EncodePng(),
      R"({"wrapMode": "Repeat", "pivot": [0.5, 0], "pixelsPerUnit": 16, "border": [4, 0, 0, 8]})"};
  const auto texture = Decode(file).As<Texture>();
  const auto sprite = AssetKind::Of(file.path)->part(*texture, "Flag", ClassOf<Sprite>()).As<Sprite>();
  EXPECT_EQ(texture->wrapMode, WrapMode::Repeat);
  // 16 x 32 pixels at 16 per unit are 1 x 2 units. The pivot lies at the middle of the bottom
  // edge, so x starts at -0.5 and y at 0.
  EXPECT_EQ(sprite->LocalRect(), Rect(-0.5f, 0, 1, 2));
  // The border is given as left, bottom, right, top: 4 of 16 pixels take 0.25 from the left, and 8
  // of 32 take 0.25 from the top.
  EXPECT_EQ(sprite->InnerUV(), Rect(0.25f, 0, 0.75f, 0.75f));
  EXPECT_THAT(
      [&] {
        // A setting with an unknown name is refused and named, not passed over.
        Decode({file.path, file.bytes, R"({"pivto": [0, 0]})"});
      },
      ThrowsMessage<FormatError>(HasSubstr("pivto")));
}

TEST_F(PictureAssetsTest, AnAtlasKeepsItsPicturesApartEvenWhenFiltered) {
  // Green flips between 0 and 1 from each picture to the next, and red and blue shift by 0.05, so
  // no two are alike and a neighbour's colour bleeding in shows.
  const auto colorOf = [](int i) { return Color(i / 20.f, i % 2, 1 - i / 20.f); };
  std::vector<AssetFile> members;
  // The sizes run from 1 to 11 across and 1 to 5 up, to make the packing uneven: picture 3, for
  // one, is 11 x 4.
  for (int i = 0; i < 20; ++i)
    members.push_back(
        {Concat("Icons/i", i, ".png"), SolidImage(1 + i * 7 % 11, 1 + i % 5, colorOf(i)).EncodePng()});
  const auto atlas = PackAtlas(members);

  const auto renderer = AddSprite({0, 0, 64, 64}, kWhite);
  for (int i = 0; i < 20; ++i) {
    renderer->SetSprite(atlas->GetSprite(Concat("i", i)));
    // Stretches each sprite over all 64 x 64 pixels, so that the two corners read below sample its
    // outermost texels, where filtering would mix in a neighbour.
    renderer->GetTransform()->SetLocalScale({64.f / renderer->GetSprite()->LocalRect().Size(), 1});
    DrawFrame();
    EXPECT_THAT((std::array{Pixel(0, 0), Pixel(63, 63)}), testing::Each(IsColor(colorOf(i)))) << i;
  }
  EXPECT_EQ(renderer->GetSprite()->Name(), "i19(Clone)");

  // Sprites are named after the file without folder or extension, so this one clashes with
  // Icons/i3.png.
  members.push_back({"Icons/More/i3.jpg", members[0].bytes});
  EXPECT_THAT([&] { PackAtlas(members); }, ThrowsMessage<FormatError>(HasSubstr("\"i3\"")));
  EXPECT_THAT(
      [] {
        PackAtlas({{"a.png", Image(5000, 1).EncodePng()}});
      },
      ThrowsMessage<FormatError>(HasSubstr("do not fit")));
}

TEST_F(PictureAssetsTest, ASpriteThatNamesItsAtlasShowsOnceThatArrives) {
  std::vector<std::pair<std::string, SpriteAtlas::Answer>> requests;
  // The handler only keeps the answer, so that a frame can be drawn while the atlas is still
  // missing.
  SpriteAtlas::requested.Add(
      [&](const std::string& tag, SpriteAtlas::Answer answer) { requests.emplace_back(tag, answer); });
  const auto sprite = Decode({"Gem.sprite", ToBytes(R"({"atlas": "Icons"})")}).As<Sprite>();
  AddSprite({0, 0, 64, 64}, kWhite)->SetSprite(sprite);
  DrawFrame();
  EXPECT_THAT(Pixel(32, 32), IsColor(kBlack));

  ASSERT_THAT(requests, testing::ElementsAre(testing::Key("Icons")));
  // The sprite finds its picture by its own name, Gem, and shows it without being set on the
  // renderer again.
  requests[0].second(PackAtlas({{"Gem.png", SolidImage(20, 20, kGreen).EncodePng()}}));
  DrawFrame();
  EXPECT_THAT(Pixel(32, 32), IsColor(kGreen));
}

TEST_F(PictureAssetsTest, MaterialAndMeshFilesAreReadAndTheirFaultsNamed) {
  const auto texture = ImageTexture::New(TwoBands());
  // One path is known and any other gives null, which the faults with a lost texture below rely
  // on.
  const AssetResolver resolver = [&](const std::string& path, const ClassInfo&) -> Handle<Object> {
    return path == "Bands.png" ? texture : nullptr;
  };
  // Scale -1 and offset 1 turn v into 1 - v, so the bottom of the quad shows the red upper band.
  // Without the flip the pixel read below would be blue.
  const auto material = Decode({"a.mat", ToBytes(R"({"shader": "Engine/Unlit", "renderQueue": 2100,
      "properties": {"_MainTex": {"asset": "Bands.png"}, "_MainTex_ST": [1, -1, 0, 1]}})")},
                               resolver)
                            .As<Material>();
  AddQuad({0, 0, 64, 64}, kWhite)->SetSharedMaterial(material);
  DrawFrame();
  EXPECT_THAT(Pixel(8, 8), IsColor(kRed));
  EXPECT_EQ(material->GetRenderQueue(), 2100);

  // Each entry is a path, its content and the part of the message that must point to the fault.
  const std::tuple<const char*, const char*, const char*> kFaults[] = {
      {"a.mat", R"({"shader": "Lost"})", "Lost"},
      {"a.mat", R"({"properties": {"_Tex": {"asset": "Lost.png"}}})", "_Tex"},
      {"a.mat", R"({"properties": {"_Color": [1, 2, 3, 4, 5]}})", "_Color"},
      {"a.mesh", R"({"positions": [[0, 0, 0]], "submeshes": [[0, 0, -1]]})", "-1"},
      {"a.mesh", R"({"positions": [[0, 0, 0]], "uv": [[0, 0], [1, 1]]})", "1 vertices"}};
  for (const auto& fault : kFaults) {
    EXPECT_THAT(
        [&] {
          Decode({get<0>(fault), ToBytes(get<1>(fault))}, resolver);
        },
        ThrowsMessage<Error>(HasSubstr(get<2>(fault))));
  }
}

TEST_F(PictureAssetsTest, EveryShaderOfTheFrameworkCompilesAndIsFoundByName) {
  for (const std::string& path : AssetSources().Paths()) {
    if (!path.ends_with(".shader")) continue;
    const auto shader = BuiltinAssets::Find<Shader>(path);
    EXPECT_TRUE(shader->IsSupported()) << path;
    // The name is copied out before the shader is destroyed. Find then has to get the shader from
    // its source by name, as the object loaded by path is gone.
    const std::string name = shader->Name();
    DestroyNow(shader);
    EXPECT_TRUE(Shader::Find(name)) << path;
  }
}

using ScreenTest = EngineTest;

TEST_F(ScreenTest, FramesThatDrawNothingMakeNoContext) {
  // An earlier test in the same process may have started graphics, so the state is compared with
  // the one before instead of with false.
  const bool wasStarted = Graphics::IsStarted();
  Graphics::SetDrawsFrames(true);
  Eval("kept = {Engine.RenderTexture.New(8, 8), Engine.Material.New(Engine.Shader.Find('Engine/Sprite'))}");
  MeshRenderer::NewObject(Mesh::Cube());
  RunFrames(2);
  EXPECT_EQ(Graphics::IsStarted(), wasStarted);
}

TEST_F(ScreenTest, TheNextFrameHasTheNewResolution) {
  Graphics::SetDrawsFrames(true);
  const auto camera = Spawn<Camera>();
  RunFrames();
  // The script reads the new width at once, while the captured screen keeps the old one until the
  // next frame.
  EXPECT_EQ(Eval("Engine.Screen.SetResolution(30, 20) return Engine.Screen.width"), "30");
  EXPECT_EQ(Graphics::CaptureScreen().Width(), Screen::kFirstSize.x);
  RunFrames();
  EXPECT_EQ(Graphics::CaptureScreen().Width(), 30);
  // 30 / 20, taken over by the camera without being set on it.
  EXPECT_EQ(camera->Aspect(), 1.5f);
  EXPECT_THAT(ErrorOf("Engine.Screen.SetResolution(-1, 20)"), HasSubstr("-1 x 20"));
}

}  // namespace
