/*
 * Checks the records behind map bitmaps and the editor meshes that draw textures and borders. The
 * record tests use plain objects, while the mesh tests spawn components, set meshes, materials or
 * points on them and read the result back. The border ribbon takes points, stays dirty until it
 * has a mesh and makes its vertices on a rebuild; one test demands the same vertices as
 * XSuperMapBorder makes. Handles show ownership, as they test false once their object is
 * destroyed.
 */
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/EditorFlags.h"
#include "support/EngineTest.h"
#include "worldmap/border/XSuperMapBorder.h"
#include "worldmap/editor/XSuperMapBorderMesh.h"
#include "worldmap/editor/XSuperMapTextureMesh.h"

namespace XFrameWork::SuperMap::Editor {
namespace {

using Data::BitmapData;
using Data::TerrainBitmapData;
using testing::ElementsAre;

std::vector<Vector3> Positions(const Engine::Mesh& mesh) {
  std::vector<Vector3> positions;
  for (const Engine::Vertex& vertex : mesh.Vertices()) positions.push_back(vertex.position);
  return positions;
}

TEST(BitmapRecords, TheIdSumsTheKindTheFarCornerAndTheNamesUnits) {
  BitmapData plain;
  plain.Offset = {1.5f, 2.5f};
  plain.MeshSize = {10, 10};
  plain.Bitmap = "ab";
  plain.GenAutoId();
  // 1.5 + 10 and 2.5 + 10 are cut to 11 and 12, the plain kind counts 0, and 97 and 98 are the
  // character codes of the letters.
  EXPECT_EQ(plain.ChunkId, 0 + 11 + 12 + 97 + 98);

  TerrainBitmapData terrain;
  terrain.Offset = {-0.5f, 0};
  terrain.MeshSize = {0, 3.9f};
  // A missing name adds nothing; truncation goes toward zero; "é" is one UTF-16 unit.
  terrain.GenAutoId();
  // -0.5 becomes 0, where rounding down would give -1; 3.9 becomes 3, and the terrain kind counts
  // 4.
  EXPECT_EQ(terrain.ChunkId, 4 + 0 + 3);
  terrain.Bitmap = "é";
  terrain.GenAutoId();
  EXPECT_EQ(terrain.ChunkId, 4 + 3 + 0xe9);
}

TEST(BitmapRecords, AClonesKindComesFromItsSourceAndTerrainFieldsOnlyReachTerrain) {
  EXPECT_EQ(TerrainBitmapData().BitmapType, XSuperMapBitmapType::Terrain);

  TerrainBitmapData terrain;
  terrain.Bitmap = "splat";
  terrain.TexSize = {64, 32};
  terrain.Texture3 = "sand";
  terrain.Tilling = {4, 4};
  const auto copy = terrain.Clone<TerrainBitmapData>();
  EXPECT_EQ(copy->Bitmap, "splat");
  EXPECT_EQ(copy->TexSize, Engine::Vector2Int(64, 32));
  EXPECT_EQ(copy->Texture3, "sand");
  EXPECT_EQ(copy->Tilling, Vector2(4, 4));

  BitmapData plain;
  plain.Bitmap = "regions";
  // The clone takes over the source's kind even though a new terrain record starts as Terrain.
  // Fields that the source lacks, such as Texture1, stay unset.
  const auto asTerrain = plain.Clone<TerrainBitmapData>();
  EXPECT_EQ(asTerrain->BitmapType, XSuperMapBitmapType::None);
  EXPECT_EQ(asTerrain->Bitmap, "regions");
  EXPECT_FALSE(asTerrain->Texture1);
}

class EditorMeshes : public Testing::EngineTest {};

TEST_F(EditorMeshes, ATerrainMeshTakesOnlyTerrainRecords) {
  const auto mesh = Spawn<XSuperMapTerrainMesh>();
  mesh->SetBitmapData(std::make_shared<TerrainBitmapData>());
  EXPECT_TRUE(mesh->data());
  // A plain record is not just refused: it also empties what the earlier call stored.
  mesh->SetBitmapData(std::make_shared<BitmapData>());
  EXPECT_FALSE(mesh->data());

  const auto bitmap = Spawn<XSuperMapBitmapMesh>();
  bitmap->SetBitmapData(std::make_shared<BitmapData>());
  EXPECT_TRUE(bitmap->data());
}

TEST_F(EditorMeshes, ATextureMeshOwnsWhatItReplaces) {
  const auto view = Spawn<XSuperMapBitmapMesh>();
  const auto first = Engine::Mesh::New(), second = Engine::Mesh::New();
  view->SetMesh(first);
  // Setting the mesh that it already holds must not destroy it, or the renderer would be left with
  // a dead mesh.
  view->SetMesh(first);
  EXPECT_TRUE(first);
  view->SetMesh(second);
  EXPECT_FALSE(first);
  const auto renderer = view->GetComponent<Engine::MeshRenderer>();
  EXPECT_EQ(renderer->mesh, second);

  const auto texture = Engine::ImageTexture::White();
  view->SetTexture(texture);
  const auto material = Engine::Material::New(Engine::Material::DefaultMesh()->GetShader());
  // The texture was set before this material, so it has to be remembered and put on the material
  // when that arrives.
  view->SetMaterial(material);
  EXPECT_EQ(material->MainTexture(), Handle<Engine::Texture>(texture));
  EXPECT_EQ(renderer->SharedMaterial(), material);
  EXPECT_EQ(renderer->SortingLayerName(), "Background");
  const auto other = Engine::Material::New(Engine::Material::DefaultMesh()->GetShader());
  view->SetMaterial(other);
  EXPECT_FALSE(material);
}

TEST_F(EditorMeshes, EditableAndBrushableSwitchFlagsAndTheCollider) {
  const auto view = Spawn<XSuperMapBitmapMesh>();
  view->SetEditable(false);
  EXPECT_EQ(Engine::EditorFlags::Of(*view->GetSceneObject()), 8u);
  view->SetEditable(true);
  EXPECT_EQ(Engine::EditorFlags::Of(*view->GetSceneObject()), 0u);

  view->SetBrushable(true);
  view->SetBrushable(true);
  EXPECT_EQ(view->GetSceneObject()->GetComponents<Engine::BoxCollider>().size(), 1u);
  view->SetBrushable(false);
  EXPECT_FALSE(view->GetComponent<Engine::BoxCollider>());
}

class BorderMeshes : public Testing::EngineTest {
 public:
  BorderMeshes() {
    ribbon = Spawn<XSuperMapBorderMesh>();
    // Init gives the ribbon the mesh that Built reads, so it runs before a test sets points.
    ribbon->Init();
  }
  const Engine::Mesh& Built() { return *ribbon->mMesh; }

  Handle<XSuperMapBorderMesh> ribbon;
};

TEST_F(BorderMeshes, TheSkipBreaksTheLineBeforeItsPoint) {
  const Vector3 a(0, 0, 0), b(2, 0, 0), c(2, 0, 2);
  // The point at index 1 is B, so the segment from A is left out. The remaining segment is four
  // vertices and two triangles, hence six indices.
  ribbon->skip = 1;
  ribbon->SetPointList({a, b, c});
  // Only B to C, begun afresh at B: half a width to each side.
  EXPECT_THAT(Positions(Built()), ElementsAre(Vector3(2.5f, 0, 0), Vector3(1.5f, 0, 0), Vector3(2.5f, 0, 2),
                                              Vector3(1.5f, 0, 2)));
  EXPECT_EQ(Built().Indices().size(), 6u);

  // -1 matches no point. Each end takes a pair of vertices and the right-angle turn at B takes two
  // pairs, which makes eight.
  ribbon->skip = -1;
  ribbon->ForceRebuild();
  EXPECT_EQ(Built().VertexCount(), 8);
  ribbon->SetPointList({a});
  EXPECT_EQ(Built().VertexCount(), 0);
}

TEST_F(BorderMeshes, AClosedLineIsMitredLikeAMapBorderLoop) {
  const std::vector<Vector3> square{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}, {0, 0, 0}};
  // Half of this width is the 0.25 by which the corner at the origin is moved out on both axes.
  ribbon->SetWidth(0.5f);
  ribbon->SetPointList(square);

  auto points = std::make_shared<XSuperMapBorder::PointList>();
  for (size_t i = 0; i < square.size(); ++i) points->push_back({3, static_cast<int32_t>(i), square[i]});
  const auto border = Spawn<XSuperMapBorder>();
  const auto reference = Engine::Mesh::New();
  border->SetMesh(reference);
  border->SetWidth(0.5f);
  border->SetPointList(points);
  border->Rebuild();

  ASSERT_EQ(Built().VertexCount(), reference->VertexCount());
  for (int i = 0; i < Built().VertexCount(); ++i) {
    EXPECT_EQ(Built().Vertices()[i].position, reference->Vertices()[i].position) << i;
    EXPECT_EQ(Built().Vertices()[i].uv0, reference->Vertices()[i].uv0) << i;
  }
  // The first pair is pushed out to the corner.
  EXPECT_EQ(Built().Vertices()[0].position, Vector3(-0.25f, 0, -0.25f));
}

TEST_F(BorderMeshes, APreviewShowsOneMorePointAndTakesAwayTheLast) {
  const Vector3 a(0, 0, 0), b(3, 0, 0), c(6, 0, 0);
  ribbon->SetPointList({a, b});
  // The previewed point equals the first: the one taken away must be the last.
  ribbon->PreviewPoint(a);
  // A, B, A turns back at B, which takes two pairs there; with the two ends that is eight
  // vertices.
  EXPECT_EQ(Built().VertexCount(), 8);
  EXPECT_THAT(ribbon->PointList(), ElementsAre(a, b));

  // AddPoint leaves the built mesh as it is until Rebuild. The straight line A, B, C then shares
  // one pair at B and has six vertices.
  ribbon->AddPoint(c);
  EXPECT_EQ(Built().VertexCount(), 8);
  ribbon->Rebuild();
  EXPECT_EQ(Built().VertexCount(), 6);
}

TEST_F(BorderMeshes, WithoutAMeshTheRebuildWaits) {
  const auto early = Spawn<XSuperMapBorderMesh>();
  early->SetPointList({{0, 0, 0}, {1, 0, 0}});
  // The dirty mark must outlast the missing mesh, as it tells the later Rebuild that these two
  // points are still to be built.
  EXPECT_TRUE(early->mDirty);
  early->Init();
  early->Rebuild();
  EXPECT_EQ(early->mMesh->VertexCount(), 4);
}

}  // namespace
}  // namespace XFrameWork::SuperMap::Editor
