/*
 * Builds small bundles, opens them and checks what loading, unloading and damage do to the assets
 * inside. Build packs pairs of path and text, Open reads the bytes back through a stream, and
 * RecipeOf writes the JSON of an asset that refers to another by its path. Recipe and Mirror
 * supply the references that the tests on lookup and lifetime need. A refused load shows as an
 * empty handle plus logged errors, which a test collects with TakeErrors.
 */
#include <zlib.h>

#include "engine/assets/BuiltinAssets.h"
#include "engine/assets/BundleRequests.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;

struct Recipe : Asset {
  static void Describe(Class<Recipe, Asset>& c) { c.Field<&Recipe::note>("note"); }
  Handle<Object> note;
};
ENGINE_CLASS(Recipe);

struct Mirror : Component {
  // Counts the instances alive, which shows that a template is gone once no handle is left to ask.
  static inline int living = 0;
  Mirror() { ++living; }
  ~Mirror() override { --living; }
  static void Describe(Class<Mirror, Component>& c) { c.Field<&Mirror::shows>("shows"); }
  Handle<SceneObject> shows;
};
ENGINE_CLASS(Mirror);

Bytes Build(const std::vector<std::pair<std::string, std::string>>& files) {
  BundleWriter writer;
  for (const auto& [path, text] : files) writer.Add({path, ToBytes(text)});
  return writer.Finish();
}

std::shared_ptr<AssetBundle> Open(const Bytes& bytes) {
  return AssetBundle::Open([&] { return std::make_shared<MemoryBundleStream>(bytes); }, "test");
}

std::string RecipeOf(std::string_view note) {
  return Concat(R"({"$type":"Recipe","note":{"asset":")", note, "\"}}");
}

using AssetBundles = Testing::EngineTest;
using AssetBundleThreads = Testing::EngineTest;

TEST_F(AssetBundles, AnAssetIsFoundByAnyOfItsNamesAndByItsType) {
  const auto bundle =
      Open(Build({{"Camp/Hero.txt", "text"}, {"Camp/Hero.prefab", "{}"}, {"Camp/Empty.bytes", ""}}));
  // Two files are called Hero. The requested type picks between them: a TextAsset comes from the
  // .txt, a SceneObject from the .prefab.
  const auto text = bundle->Load<TextAsset>("Hero");
  EXPECT_EQ(text->Text(), "text");
  for (const char* name : {"hero.TXT", "camp/hero.txt", "Assets/Camp/Hero.txt"})
    EXPECT_EQ(bundle->Load<TextAsset>(name), text) << name;
  EXPECT_EQ(bundle->Load<SceneObject>("hero")->Name(), "Hero");
  EXPECT_FALSE(bundle->Load<SceneObject>("Hero.txt"));
  EXPECT_FALSE(bundle->Load<TextAsset>("Camp"));
  EXPECT_EQ(bundle->LoadAll<TextAsset>().size(), 2u);
  EXPECT_THAT(bundle->AssetPaths(),
              ElementsAre("assets/camp/hero.txt", "assets/camp/hero.prefab", "assets/camp/empty.bytes"));

  // A destroyed asset is not lost to the bundle: the next load makes it afresh from the stored
  // bytes.
  DestroyNow(text);
  EXPECT_EQ(bundle->Load<TextAsset>("Hero")->Text(), "text");
}

TEST_F(AssetBundles, NoCutAndNoChangedByteGoesUnnoticed) {
  const Bytes whole = Build({{"a/One.txt", "first first first"}, {"a/Two.txt", "second"}});
  for (size_t at = 0; at < whole.size(); ++at) {
    EXPECT_FALSE(Open(Bytes(whole.begin(), whole.begin() + at))) << at;
    Bytes changed = whole;
    changed[at] ^= 0x80;
    const auto bundle = Open(changed);
    // A changed byte either refuses the whole bundle or costs one asset, and then the other still
    // loads. Together with the cut copy above, each turn logs two errors.
    EXPECT_TRUE(!bundle || bundle->LoadAll<TextAsset>().size() == 1) << at;
    EXPECT_EQ(TakeErrors().size(), 2u) << at;
  }
}

// Sizes that the stored bytes could hold, but that would leave gigabytes alive once every asset is loaded;
// and a size that they could not hold, which would be allocated before the payload is found short.
TEST_F(AssetBundles, SizesBeyondWhatABundleMayHoldDamageItsIndex) {
  EXPECT_FALSE(Open(ReadFile(Testing::HostileInput("bundle-three-text-assets-of-1GiB.jet").string())));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("more than 1 GiB together")));

  Bytes bundle = Build({{"a/One.txt", "one"}});
  constexpr size_t kIndexStart = 38, kSizeInIndex = 16;
  const uint32_t size = 64 << 20;
  std::memcpy(&bundle[kIndexStart + kSizeInIndex], &size, sizeof size);
  uint32_t indexSize;
  std::memcpy(&indexSize, &bundle[kIndexStart - 8], sizeof indexSize);
  // The checksum is made to fit the altered index, so that the impossible size is what gets
  // refused and not a mismatch. It lies in the four bytes before the index, after the four that
  // give the length of the index.
  const uint32_t checksum = crc32_z(0, &bundle[kIndexStart], indexSize);
  std::memcpy(&bundle[kIndexStart - 4], &checksum, sizeof checksum);
  EXPECT_FALSE(Open(bundle));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the index is damaged")));
}

// Twelve JPEGs of a few hundred bytes, each of 8192 by 8192 pixels: 200 MB apiece once decoded. Each that
// would take the loaded ones past 1 GiB is damaged, until some of those are gone.
TEST_F(AssetBundles, PicturesThatWouldHoldMoreThanABundleMayAreDamaged) {
  const auto bundle = Open(ReadFile(Testing::HostileInput("bundle-twelve-jpegs-of-8192px.jet").string()));
  std::vector<Handle<Texture>> pictures = bundle->LoadAll<Texture>();
  // At three bytes a pixel a picture takes 8192 * 8192 * 3 = 201,326,592 bytes. Five make
  // 1,006,632,960, still below the 1,073,741,824 of 1 GiB; a sixth would pass it, so Big5 to Big11
  // fail with seven errors.
  EXPECT_EQ(pictures.size(), 5u);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Camp/Big5.jpg: the loaded assets of its bundle would hold "
                                                  "more than 1 GiB together"),
                                        _, _, _, _, _, HasSubstr("Camp/Big11.jpg")));

  // Four are left, which makes room for one: Big5 now loads, and Big6 is again one too many.
  DestroyNow(pictures[0]);
  EXPECT_TRUE(bundle->Load<Texture>("Big5"));
  EXPECT_FALSE(bundle->Load<Texture>("Big6"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Camp/Big6.jpg: the loaded assets")));
}

TEST_F(AssetBundles, ReferencesLeadIntoOpenBundlesAndToBuiltinAssets) {
  const auto recipes = Open(Build({{"a/Soup.asset", RecipeOf("B/note.txt")},
                                   {"a/Plain.asset", RecipeOf("Builtin/Empty.prefab")},
                                   {"a/Loop.asset", RecipeOf("a/Loop.asset")}}));
  EXPECT_FALSE(recipes->Load<Recipe>("Soup"));
  EXPECT_FALSE(recipes->Load<Recipe>("Loop"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("B/note.txt"), HasSubstr("lead back to itself")));

  const auto notes = Open(Build({{"b/Note.txt", "salt"}}));
  // A failed load is not remembered: once the bundle with the note is open, the same Soup loads.
  // Its reference finds the note although the path is written in another case.
  EXPECT_EQ(recipes->Load<Recipe>("Soup")->note, notes->Load<TextAsset>("Note"));
  EXPECT_EQ(recipes->Load<Recipe>("Plain")->note->Name(), "Empty");
}

TEST_F(AssetBundles, UnloadingDestroysWhatIsInUseOnlyWhenAsked) {
  for (bool destroys : {false, true}) {
    const auto bundle = Open(Build({{"a/Note.txt", "salt"}}));
    const auto note = bundle->Load<TextAsset>("Note");
    bundle->Unload(destroys);
    RunFrames();
    EXPECT_EQ(!note, destroys);
    EXPECT_FALSE(AssetBundle::LoadFromAny("Note", ClassOf<TextAsset>()));
  }
}

TEST_F(AssetBundles, UnusedAssetsGoAndThenWhatTheyReferredTo) {
  const auto bundle =
      Open(Build({{"a/Soup.asset", RecipeOf("a/Note.txt")}, {"a/Note.txt", ""}, {"a/Held.txt", ""}}));
  const auto held = bundle->Load<TextAsset>("Held");
  bundle->Load<Recipe>("Soup");
  // Nothing holds Soup, so it can go at once; Note is free only after that, which is why the loop
  // repeats until nothing more is dropped. The handle keeps Held, so exactly two assets are lost.
  const size_t before = Asset::All().size();
  while (AssetBundle::DropUnusedAssets()) RunFrames();
  EXPECT_EQ(Asset::All().size(), before - 2);
  EXPECT_EQ(bundle->Load<TextAsset>("Held"), held);
}

TEST_F(AssetBundles, ATemplateThatRefersToItselfGoesWithItsLastUser) {
  // The "." names the prefab itself, so its Mirror refers to its own template. If that reference
  // counted as a user, the template would stay alive for good.
  auto hall = Open(Build({{"a/Hall.prefab", R"({"components":[{"$type":"Mirror","shows":"."}]})"}}))
                  ->Load<SceneObject>("Hall");
  RunFrames(2);
  EXPECT_TRUE(hall);
  hall = nullptr;
  RunFrames(2);
  EXPECT_EQ(Mirror::living, 0);
}

TEST_F(AssetBundles, ASceneBecomesRootsOfTheActiveScene) {
  const auto bundle = Open(Build({{"a/Town.scene", R"({"children":[{"name":"Sun"},{"name":"Well"}]})"}}));
  SceneObject::SetActiveScene(3);
  const auto roots = AssetBundle::LoadFromAny("Town", ClassOf<SceneAsset>()).As<SceneAsset>()->Instantiate();
  EXPECT_EQ(roots, SceneObject::Roots());
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[1]->Name(), "Well");
  EXPECT_EQ(roots[1]->Scene(), 3);
}

TEST_F(AssetBundleThreads, RequestsTakeAFrameAndSurviveAnUnload) {
  const std::string large(1 << 20, 'x');
  // Four bytes stand before the bundle, and the offset 4 given to OpenBundleStream skips them.
  const std::string path = scratch.Write("bundle", Concat("head", AsText(Build({{"a/Large.txt", large}}))));
  BundleRequest open([&] { return OpenBundleStream(path, 4); }, path);
  EXPECT_FALSE(open.IsDone());
  const auto bundle = open.GetBundle();

  Time::SetStep(0);
  AssetRequest first(bundle, "Large", ClassOf<TextAsset>());
  EXPECT_FALSE(first.IsDone());
  RunUntil([&] { return first.IsDone(); });
  EXPECT_TRUE(first.GetAsset().As<TextAsset>()->Text() == large);

  AssetRequest second(bundle, "Large", ClassOf<TextAsset>());
  // The request is still pending when the unload destroys the bundle's assets, and it has to end
  // with an empty handle.
  bundle->Unload(true);
  EXPECT_FALSE(second.GetAsset());
}

}  // namespace
