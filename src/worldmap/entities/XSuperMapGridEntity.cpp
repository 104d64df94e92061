/*
 * Builds the map's grid over several frames: Init places the object and starts a task, the task
 * makes the mesh and asks for the material, and OnMaterialLoad puts both on the renderer. Until
 * that last step mInited is false and Show(true) has no effect.
 */
#include "worldmap/entities/XSuperMapGridEntity.h"

#include "core/io/PathText.h"
#include "core/log/XLog.h"
#include "engine/base/ScopeExit.h"
#include "engine/script/Class.h"
#include "resources/XResourceFinder.h"
#include "worldmap/XSuperMapHelper.h"

namespace XFrameWork::SuperMap {
namespace {

// Serves as both the mesh size and the texture's repeat count, which keeps one repeat to a unit: a
// side of 100 units would get 100 repeats.
constexpr Vector2 kMapSize{XSuperMapDefine::SLG_MAP_WIDTH, XSuperMapDefine::SLG_MAP_HEIGHT};

}  // namespace

void XSuperMapGridEntity::Init(const EntityDataPtr&, const Handle<Transform>& root) {
  mInited = false;
  GetSceneObject()->SetActive(true);
  GetTransform()->SetParent(root);
  GetTransform()->SetLocalPosition(Vector3(0));
  GetTransform()->SetLocalScale({1, XSuperMapHelper::SQRT2, XSuperMapHelper::SQRT2});
  // Hiding the grid would end a task of its own object.
  const Handle<SceneObject> host = SceneObject::New("GridEntityBuild");
  // Lets the build outlast a change of scene; Build destroys the host itself.
  host->KeepAcrossScenes();
  host->GetTransform()->StartTask(Build(host));
}

Engine::Task XSuperMapGridEntity::Build(Handle<SceneObject> host) {
  // Captures the coroutine's own copy of the handle, which lives as long as the task, so the host
  // is destroyed however the task ends.
  const Engine::ScopeExit dismiss([&host] { Engine::Destroy(host); });
  co_await Engine::NextFrame();
  mMesh = XSuperMapHelper::CreateMesh(kMapSize.x, kMapSize.y);
  co_await Engine::NextFrame();
  const std::string path(XSuperMapDefine::WORLD_GRID_MAT_PATH);
  // The answer is bound to the grid and not to the host, which may be gone when it comes.
  XResourceFinder::Lua_Async_LoadMaterial(path, std::string(PathText::Title(path)),
                                          Engine::Bind<&XSuperMapGridEntity::OnMaterialLoad>(this));
}

void XSuperMapGridEntity::OnMaterialLoad(const Handle<Engine::Object>& asset, const std::string&) {
  const auto material = asset.As<Engine::Material>();
  if (!material) {
    // mInited is still false, so the grid stays hidden through later calls of Show(true).
    Show(false);
    return XLog::LogError("GridMesh load mat faild");
  }
  material->SetTextureScale(Engine::Material::MainTextureId(), kMapSize);
  const auto renderer = GetSceneObject()->GetOrAddComponent<Engine::MeshRenderer>();
  renderer->mesh = mMesh;
  renderer->SetSharedMaterial(material);
  renderer->sortingOrder = 1000;
  renderer->SetSortingLayerName("Ground");
  // The active state is left alone here, so a grid that was hidden during the build needs a new
  // Show(true).
  mInited = true;
}

void XSuperMapGridEntity::Show(bool isShow) {
  if (mInited || !isShow) GetSceneObject()->SetActive(isShow);
}

ENGINE_CLASS(XSuperMapGridEntity);

}  // namespace XFrameWork::SuperMap
