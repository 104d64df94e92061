#include "ResourceTest.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "resources/XResourceFinder.h"
#include "resources/atlas/ParticleSystemSpriteLoader.h"
#include "resources/atlas/SpriteRendererLoader.h"

namespace {

using namespace Engine;
using namespace XFrameWork;

class Atlases : public Testing::ResourceTest {
 protected:
  void SetUp() override {
    for (const char* sprite : {"Common/coin", "Common/gem", "Other/flag"})
      AddAsset(Concat("UI/Atlas/", sprite, ".png"), Picture());
    AddAsset("Purse/Purse.prefab", Showing("UI/Atlas/Common/coin.png"));
    Start();
    Time::SetStep(0.25f);
    // The loaders' requests end up here. The global sync, unset at first, lets a test choose
    // between an answer at once and one that takes frames.
    Eval(R"(App = {ResUtil = {Async_LoadUISprite = function(name)
      local find = sync and Finder.Sync_FindSpriteInSpriteAtlas or Finder.Async_FindSpriteInSpriteAtlas
      find(name == 'flag' and 'UI/Atlas/Other' or 'UI/Atlas/Common', name)
    end}})");
  }

  // A sprite of that name which is in no atlas.
  static Handle<Sprite> StandIn(const std::string& name) {
    const auto sprite = NewAsset<Sprite>(nullptr, Sprite::Layout{});
    sprite->SetName(name);
    return sprite;
  }
  Handle<SpriteRenderer> Show(const std::string& name) {
    const auto renderer = Spawn<SpriteRenderer>();
    renderer->GetSceneObject()->AddComponent<SpriteRendererLoader>();
    renderer->SetSprite(StandIn(name));
    return renderer;
  }
};

TEST_F(Atlases, AnAtlasIsLoadedForItsFirstUserAndGoesAWhileAfterItsLast) {
  // The suffix of a copied object is ignored: "coin(Clone)" finds coin.
  const auto coin = Show("coin(Clone)"), gem = Show("gem");
  RunFrames(3);
  EXPECT_EQ(coin->GetSprite(), AtlasManager::TryGetSprite("coin"));
  const Handle<Texture> texture = gem->GetSprite()->GetTexture();
  ASSERT_TRUE(texture);

  DestroyNow(coin->GetSceneObject());
  // The gem's renderer now asks for the coin, so the atlas still has a user and 25 seconds do not
  // end it.
  gem->SetSprite(StandIn("coin"));
  RunSeconds(25);
  EXPECT_EQ(gem->GetSprite()->GetTexture(), texture);
  gem->SetSprite(nullptr);
  // After 19 seconds without a user the bundle is still there, after 21 it is gone.
  RunSeconds(19);
  EXPECT_EQ(Counts(), "ui_atlas_common 1/0/0");
  RunSeconds(2);
  EXPECT_EQ(Counts(), "");
}

TEST_F(Atlases, AParticleSheetHoldsTheAtlasOfItsFirstSprite) {
  const auto system = Spawn<ParticleSystem>();
  system->GetSceneObject()->AddComponent<ParticleSystemSpriteLoader>()->SetSprite(StandIn("gem"));
  RunFrames(3);
  EXPECT_EQ(system->GetSprite(0), AtlasManager::TryGetSprite("gem"));
  DestroyNow(system->GetSceneObject());
  RunSeconds(21);
  EXPECT_EQ(Counts(), "");
}

TEST_F(Atlases, AFindBringsAWaitingAtlasBackWithoutACount) {
  Eval("sync = true");
  const auto coin = Show("coin");
  const Handle<Sprite> copy = coin->GetSprite();
  coin->SetSprite(nullptr);
  RunSeconds(10);
  // While the atlas waits to be unloaded its sprites cannot be looked up, yet a new user gets the
  // very same sprite back, not a newly loaded one.
  EXPECT_FALSE(AtlasManager::TryGetSprite("coin"));
  EXPECT_EQ(Show("coin")->GetSprite(), copy);
  RunSeconds(30);
  Eval(
      "Finder.Async_FindSpriteAtlas('UI/Atlas/Common', 'ui_atlas_common.spriteatlasv2', heard, nil, nil, 0, "
      "heard)");
  EXPECT_EQ(Heard(),
            "1 ui_atlas_common Common ui_atlas_common.spriteatlasv2.jet; "
            "ui_atlas_common ui_atlas_common.spriteatlasv2");
  // The renderer accounts for the one; the find just above has added nothing.
  EXPECT_EQ(Counts(), "ui_atlas_common 1/0/0");
  EXPECT_EQ(Eval("return Finder.CheckAssetExist('UI/Atlas/Common/any.PNG'), "
                 "Finder.Sync_FindSpriteInSpriteAtlas('UI/Atlas/Common', 'gem.png').name"),
            "true gem");
}

TEST_F(Atlases, AUserThatChangesItsSpriteWhileWaitingIsCountedOnce) {
  Eval("Finder.Sync_FindSpriteInSpriteAtlas('UI/Atlas/Other', 'flag')");
  const auto flag = Show("coin");
  flag->SetSprite(StandIn("flag"));
  // Reports the atlas as loaded a second time. If that counted the renderer again, clearing its
  // sprite would leave one user and the atlas would stay.
  AtlasManager::OnSpriteAtlasLoaded(AtlasManager::TryGetSpriteAtlas("ui_atlas_other"),
                                    "ui_atlas_other.spriteatlasv2.jet");
  flag->SetSprite(nullptr);
  EXPECT_FALSE(AtlasManager::TryGetSpriteAtlas("ui_atlas_other"));

  const auto gem = Show("coin");
  Eval("sync = true");
  // The first request is still waiting when the second is answered at once; the atlas must survive
  // the change.
  gem->SetSprite(StandIn("gem"));
  EXPECT_TRUE(AtlasManager::TryGetSpriteAtlas("ui_atlas_common"));
}

TEST_F(Atlases, ATemplateRefersIntoAnAtlasAndAClearedAtlasIsLoadedAgain) {
  Eval("sync = true purse = Engine.Instantiate(Finder.Sync_FindPrefab('Purse', 'Purse'))");
  // The atlas has one count of its own and one for the purse's bundle, which depends on it.
  EXPECT_EQ(Counts(), "purse 1/0/0, ui_atlas_common 1/1/0");
  EXPECT_THAT(Manager().RES_USE_SPRITEALTAS["ui_atlas_common.spriteatlasv2.jet"],
              testing::Contains("purse.jet"));
  const auto first = AtlasManager::TryGetSpriteAtlas("ui_atlas_common");

  Eval(
      "Manager.DoClearBundlesGroup(Mode.ForceClear, '', true) "
      "Finder.Sync_FindSpriteInSpriteAtlas('UI/Atlas/Common', 'gem')");
  EXPECT_FALSE(first);
  Show("gem");
  // The purse used the atlas that was cleared. Its end must not take a user from the new one,
  // which the gem still shows.
  Eval("Engine.Destroy(purse)");
  RunSeconds(25);
  EXPECT_TRUE(AtlasManager::TryGetSprite("gem"));
}

TEST_F(Atlases, TheEnginesOwnRequestsAreAnsweredOnlyWithoutTheRegistry) {
  Handle<SpriteAtlas> answer;
  const auto request = [&] {
    SpriteAtlas::requested("ui_atlas_common", [&](Handle<SpriteAtlas> atlas) { answer = atlas; });
  };
  request();
  // With the registry enabled the engine's request gets no answer; without it the atlas of coin
  // and gem comes at once.
  EXPECT_FALSE(answer);
  AtlasManager::SetEnable(false);
  request();
  EXPECT_EQ(answer->SpriteCount(), 2);
}

}  // namespace
