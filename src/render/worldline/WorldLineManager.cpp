/*
 * Holds world lines as instances of one quad, each with its shape in a matrix and its colour and
 * tiling in two vectors. Init makes the drawer that the line calls need. The first line registers
 * the draw callback with the agent feature, and removing the last one, or dropping them all, takes
 * it back. DrawLines, the default callback, draws once the drawer, the mesh and the material are
 * all there.
 */
#include "render/worldline/WorldLineManager.h"

#include "core/io/XFileUtil.h"
#include "core/log/XLog.h"
#include "engine/scene/Frame.h"
#include "engine/script/Class.h"
#include "render/XRenderManager.h"
#include "resources/XResourceFinder.h"

namespace XApp {

using namespace Engine;
using namespace XFrameWork;

namespace {

constexpr const char* kFeatureName = "WorldLine";
constexpr int kFirstCapacity = 300;

// The drawer and the material are static, so without this hook they would live on past the stop
// phase.
const FrameHook kStop(Phase::Stop, WorldLineManager::Uninit);

Handle<XRenderAgentFeature> Agent() {
  return XRenderManager::GetRenderFeature<XRenderAgentFeature>(kFeatureName);
}

Matrix4 LineShape(Vector3 start, Vector3 end, float xScale) {
  // The right factor acts first: it lays the quad flat, and LookRotation then turns its z axis to
  // the line's direction. A line from (0,0,0) to (0,0,4) with width 0.5 gets the centre (0,0,2)
  // and the scale {0.5, 4, 1}.
  const Quaternion rotation = LookRotation(Normalized(end - start)) * WorldLineManager::LineRotation();
  return TRS((start + end) / 2.f, rotation, {xScale, glm::distance(start, end), 1});
}

// How often a square of texture fits into the line, and how fast it moves.
Vector4 LineUV2(Vector3 start, Vector3 end, float speed, float xScale) {
  // A line of length 6 and width 0.5 gives 12.
  return {glm::distance(start, end) / xScale, speed, 0, 0};
}

}  // namespace

WorldLineManager::DrawCallback WorldLineManager::Draw = &WorldLineManager::DrawLines;

int WorldLineManager::ColorID() {
  static const PropertyId id = "_LineColor";
  return id.Number();
}

int WorldLineManager::UV2ID() {
  static const PropertyId id = "_UV2";
  return id.Number();
}

Quaternion WorldLineManager::LineRotation() {
  static const Quaternion rotation = FromEuler({90, 0, 0});
  return rotation;
}

void WorldLineManager::Init() {
  // On a repeated Init this takes back the old callback. Otherwise the next first line would
  // register one on top of it.
  DropLines();
  _mesh = Mesh::Quad();
  if (!_mesh) XLog::LogError("Quad mesh not found!");
  // A script's replacement ends with its Lua state.
  if (!Draw) Draw = &DrawLines;
  _drawer = std::make_unique<InstancingDrawer>(kFirstCapacity, std::vector{ColorID(), UV2ID()});
}

void WorldLineManager::Uninit() {
  DropLines();
  _material = nullptr;
  _matResPath.reset();
}

void WorldLineManager::DropLines() {
  // Has to come before the reset, because the instance count tells whether drawing was started.
  if (_drawer && _drawer->InstanceCount() > 0) StopDrawing();
  _drawer.reset();
  // Numbering starts again, so an id from before the drop may name a new line and must not be
  // kept.
  _uniqueID = 0;
}

void WorldLineManager::SetLineMatResPath(const std::optional<std::string>& resPath) {
  // Uninit clears the path, so the same one is loaded again after it.
  if (resPath == _matResPath) return;
  _matResPath = resPath;
  _material = nullptr;
  if (!resPath) return;
  const std::string assetName = XFileUtil::PathGetLastDirSection(*resPath);
  _material = XResourceFinder::Sync_FindMaterial(*resPath, assetName, "").As<Material>();
  // The lines go through DrawMeshInstanced, so the material has to have instancing on.
  if (_material) _material->enableInstancing = true;
}

int WorldLineManager::AddLine(Vector3 start, Vector3 end, Color color, float speed, float xScale) {
  InstancingDrawer& drawer = Drawer();
  const int id = ++_uniqueID;
  InstancingDrawer::Handler line = drawer.GetHandler(id);
  line.AddMatrix(LineShape(start, end, xScale));
  line.AddProperty(ColorID(), color.ToVector());
  line.AddProperty(UV2ID(), LineUV2(start, end, speed, xScale));
  // Marks the new instance's block stale, adding the block if it is the first in it.
  line.Dispose();
  // A count of 1 after an add means that the drawer was empty before, so further lines do not
  // register the callback again.
  if (drawer.InstanceCount() == 1) StartDrawing();
  return id;
}

void WorldLineManager::SetLine(int id, Vector3 start, Vector3 end, Color color, float speed, float xScale) {
  InstancingDrawer::Handler line = Drawer().GetHandler(id);
  line.UpdateMatrix(LineShape(start, end, xScale));
  line.UpdateProperty(ColorID(), color.ToVector());
  // The tiling depends on the length and the width, so it has to follow each change of the shape.
  line.UpdateProperty(UV2ID(), LineUV2(start, end, speed, xScale));
  line.Dispose();
}

void WorldLineManager::RemoveLine(int id) {
  InstancingDrawer::Handler line = Drawer().GetHandler(id);
  line.Remove();
  line.Dispose();
  if (Drawer().InstanceCount() == 0) StopDrawing();
}

InstancingDrawer& WorldLineManager::Drawer() {
  if (!_drawer) throw InvalidOperationError("world lines exist only between the boot and the shutdown");
  return *_drawer;
}

void WorldLineManager::DrawLines(const std::shared_ptr<CommandBuffer>& cmd) {
  if (_drawer && _mesh && _material) _drawer->Draw(Require(cmd, "the command buffer"), *_mesh, *_material);
}

void WorldLineManager::StartDrawing() {
  const Handle<XRenderAgentFeature> agent = Agent();
  if (!agent) return;
  agent->SetActive(true);
  agent->AddCallback(Draw, kFeatureName);
  _registeredDraw = Draw;
}

void WorldLineManager::StopDrawing() {
  // Emptied even when the agent is gone, so that no old callback is left for a later stop.
  const DrawCallback registered = std::exchange(_registeredDraw, nullptr);
  if (const Handle<XRenderAgentFeature> agent = Agent()) agent->RemoveCallback(registered);
}

void WorldLineManager::Describe(Class<WorldLineManager>& c) {
  c.Publish("XApp.WorldLineManager");
  c.Property<&ColorID>("ColorID");
  c.Property<&UV2ID>("UV2ID");
  c.Property<&LineRotation>("LineRotation");
  c.Field<&_mesh>("_mesh");
  c.Field<&_material>("_material");
  c.Field<&_matResPath>("_matResPath");
  c.Field<&Draw>("Draw");
  c.Method<&Init>("Init");
  c.Method<&Uninit>("Uninit");
  c.Method<&SetLineMatResPath>("SetLineMatResPath");
  c.Method<&AddLine>("AddLine");
  c.Method<&SetLine>("SetLine");
  c.Method<&RemoveLine>("RemoveLine");
}
ENGINE_CLASS(WorldLineManager);

}  // namespace XApp
