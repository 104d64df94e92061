#include "diagnostics/testscenes/CombinedRaycastDetection.h"
#include "diagnostics/testscenes/MarkerShaderController.h"
#include "diagnostics/testscenes/SpriteSheetSpawner.h"
#include "diagnostics/testscenes/SquareMarker.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/host/InputFeed.h"
#include "engine/host/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace XApp;
using namespace testing;

using TestScenes = Testing::EngineTest;

std::string Bits(const Image& image) {
  std::string bits;
  for (int i = 0; i < image.Width() * image.Height(); ++i) {
    const Color32 pixel = image.Get(i % image.Width(), i / image.Width());
    bits += pixel == Color32(255, 0, 0, 255) ? '1' : pixel == Color32(255, 255, 255, 0) ? '0' : '?';
  }
  return bits;
}

TEST_F(TestScenes, MarkerTextureShowsTheValuesBitsFromItsFirstRow) {
  const auto marker = Spawn<MarkerShaderController>();
  marker->material = Material::New(nullptr);
  marker->divisions = 6;
  marker->markerValue = 0b1011;
  RunFrames(1);
  const auto texture = [&] { return marker->material->GetTexture("_MarkerTex").As<ImageTexture>(); };
  EXPECT_EQ(Bits(texture()->GetImage()), "110100000000000000000000000000001101");
  EXPECT_EQ(marker->material->GetInt("_Divisions"), 6);

  marker->markerValue = -1;
  RunFrames(1);
  EXPECT_EQ(Bits(texture()->GetImage()), std::string(36, '1'));
  EXPECT_EQ(marker->lastValue, -1);
}

TEST_F(TestScenes, SquareMarkerColoursItsGridByBit) {
  const auto marker = Spawn<SquareMarker>("Marker");
  marker->GetTransform()->SetPosition({10, 0, 0});
  marker->squareSize = 2;
  marker->markerValue = 0b1000000000000010;
  RunFrames(1);
  const auto colourAt = [&](int column, int row) {
    return marker->squares[column][row]->GetComponent<MeshRenderer>()->GetMaterial()->MainColor();
  };
  EXPECT_EQ(marker->squares[3][2]->GetTransform()->Position(), Vector3(6, 4, 0));
  EXPECT_EQ(marker->squares[3][2]->GetTransform()->Parent(), marker->GetTransform());
  EXPECT_EQ(colourAt(1, 0), marker->markedColor);
  EXPECT_EQ(colourAt(3, 3), marker->markedColor);
  EXPECT_EQ(colourAt(0, 0), kWhite);

  marker->markerValue = 1;
  RunFrames(1);
  EXPECT_EQ(colourAt(0, 0), marker->markedColor);
  EXPECT_EQ(colourAt(1, 0), kWhite);
  EXPECT_EQ(marker->laslValue, 1);
}

TEST_F(TestScenes, SpriteSheetSpawnerLaysOutTheSpritesAtThePath) {
  const auto spawner = Spawn<SpriteSheetSpawner>();
  spawner->Spawn();
  EXPECT_THAT(TakeErrors(), ElementsAre("No sprites found in the given path."));

  spawner->spriteSheetPath = "Builtin/Spark.png";
  spawner->startPosition = {1, 2};
  RunFrames(1);
  EXPECT_FALSE(SceneObject::Find("Sprite_0")) << "the first run spawns nothing";
  spawner->GetSceneObject()->SendMessage("OnStart");
  const Handle<SceneObject> first = SceneObject::Find("Sprite_0");
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->GetComponent<SpriteRenderer>()->GetSprite());
  EXPECT_EQ(first->GetTransform()->Position(), Vector3(1, 2, 0));
  EXPECT_FALSE(SceneObject::Find("Sprite_1"));
}

TEST_F(TestScenes, RaycastDetectionLogsWhatLiesBelowTheMousesPointOnTheGround) {
  const auto camera = Spawn<Camera>("Camera");
  camera->GetSceneObject()->SetTag("MainCamera");
  camera->GetTransform()->SetPosition({3, 10, 0});
  camera->GetTransform()->SetRotation(Quaternion(glm::radians(Vector3(90, 0, 0))));
  const auto box = Spawn<BoxCollider>("Crate");
  box->GetTransform()->SetPosition({3, -2, 0});
  const auto flat = Spawn<BoxCollider2D>("Tile");
  flat->GetTransform()->SetPosition({3, 0, 0});
  Spawn<CombinedRaycastDetection>();

  InputFeed::MouseMove(Vector2(Screen::Size()) / 2.f);
  RunFrames(2);
  EXPECT_THAT(TakeLines(LogType::Log), IsSupersetOf({"Hit 3D object: Crate", "Hit 2D object: Tile"}));

  // Looking along the ground, the mouse shows no point of it.
  camera->GetTransform()->SetRotation(Quaternion(Vector3(0)));
  camera->GetTransform()->SetPosition({3, 0, -5});
  RunFrames(2);
  EXPECT_THAT(TakeLines(LogType::Log), Not(Contains(HasSubstr("Hit"))));
}

}  // namespace
