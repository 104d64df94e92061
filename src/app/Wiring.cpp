/*
 * Connects the boot plan and a few static hooks to the managers that do the work, so that the
 * shell and resource code can call them without including their headers. ConnectFolders writes
 * into XMain::plan, which RunGame completes with its failure hook before it builds the first
 * scene. Most entries are plain function pointers; lambdas stand where an argument must be
 * converted or an instance looked up at the time of the call.
 */
#include "app/Wiring.h"

#include "audio/XAudioManager.h"
#include "diagnostics/XDebugManager.h"
#include "diagnostics/XDisplayFps.h"
#include "input/XTouchManager.h"
#include "net/XNetworkManager.h"
#include "net/XWebManager.h"
#include "platform/XBridgeManager.h"
#include "platform/XGameBridge.h"
#include "platform/XWinMenuManager.h"
#include "render/XRenderManager.h"
#include "render/worldline/WorldLineManager.h"
#include "resources/XResourceManager.h"
#include "resources/XResourceUtil.h"
#include "resources/atlas/XAtlasManager.h"
#include "resources/scripts/XLuaLoader.h"
#include "shell/XMain.h"
#include "shell/lua/XLuaManager.h"
#include "worldmap/scenes/XSceneManager.h"

namespace XFrameWork {

namespace {

void ConnectRendering(BootPlan& plan) {
  plan.Manage<XRenderManager>(XManagerName::Render);
  // The plan passes a plain Asset, so that its signature needs no rendering type; the cast to
  // PipelineAsset is made here.
  plan.initPipeline = [](const Engine::Handle<Engine::Asset>& asset,
                         const std::vector<std::string>& features) {
    XRenderManager::Instance()->InitPipeline(asset.As<Engine::PipelineAsset>(), features);
  };
  plan.initWorldLines = &XApp::WorldLineManager::Init;
  plan.uninitWorldLines = &XApp::WorldLineManager::Uninit;
  XResourceExtensions::initShaderLib = [](Engine::AssetBundle& bundle) {
    // These two hooks look the manager up on each call and do nothing while there is none.
    if (const auto manager = XRenderManager::Instance()) manager->InitShaderLib(&bundle);
  };
  XResourceUtil::clearShaderLib = [] {
    if (const auto manager = XRenderManager::Instance()) manager->ClearShaderLib();
  };
}

}  // namespace

void ConnectFolders() {
  BootPlan& plan = XMain::plan;

  plan.Manage<XBridgeManager>(XManagerName::Bridge);
  plan.messageBox = &XGameBridge::MessageBox;
  plan.onBackPressed = &XGameBridge::OnBackPressed;
  plan.initGameWin = &XWinMenuManager::InitGameWin;
  plan.releaseGameWin = &XWinMenuManager::ReleaseGameWin;

  plan.Manage<XTouchManager>(XManagerName::Touch);
  plan.Manage<XAudioManager>(XManagerName::Audio);
  plan.Manage<XWebManager>(XManagerName::Web);
  plan.Manage<XNetworkManager>(XManagerName::Network);
  plan.Manage<XAtlasManager>(XManagerName::Atlas);
  plan.Manage<XSceneManager>(XManagerName::Scene);
  plan.Manage<XResourceManager>(XManagerName::Resource);
  plan.initTextSettings = &XResourceUtil::InitTextSettings;
  plan.Manage<XLuaManager>(XManagerName::Lua);
  // The Lua manager gets a factory, and so knows the loader only as a LuaBundleSource.
  XLuaManager::makeLoader = []() -> std::shared_ptr<LuaBundleSource> {
    return std::make_shared<XLuaLoader>();
  };

  ConnectRendering(plan);

  plan.Manage<XDebugManager>(XManagerName::Debug);
  // Reads the field when asked, so a language that is set after the wiring still counts.
  plan.debugLanguage = [] { return XDebugManager::DebugLanguage; };
  plan.showFps = [](Engine::SceneObject& root, bool show, int frame) {
    // BuildFirstScene puts the display on the root, disabled; this is the switch that shows it. A
    // root without one is left alone.
    if (const Engine::Handle<XDisplayFps> fps = root.GetComponent<XDisplayFps>()) {
      fps->frame = static_cast<float>(frame);
      fps->SetEnabled(show);
    }
  };
}

}  // namespace XFrameWork
