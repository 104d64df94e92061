/*
 * Draws a debug panel in the GUI pass and logs the loaded bundles on request. InfoText takes the
 * counts from the resource and Lua managers and, for the full view, memory figures from
 * XGameBridge. The two buttons lead through ReportBundles to BundleList, which builds the same
 * list with or without the names of the dependencies. Frames are counted in OnUpdate, apart from
 * the drawing.
 */
#include "diagnostics/XDeviceInfo.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/host/Clipboard.h"
#include "engine/host/Platform.h"
#include "engine/script/Class.h"
#include "platform/XGameBridge.h"
#include "resources/XResourceManager.h"
#include "resources/XResourceUtil.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// The labels are spelt as the game's makers know them.
std::string MemoryFigures() {
  // XGameBridge leaves its figures in statics, so both calls have to come before the reads below;
  // otherwise the text would show the values of an earlier call.
  XGameBridge::GetMemoryStatus();
  XGameBridge::CheckProfileMemory();
  return Concat("\nZeltoReservedMen=", XGameBridge::zeltoMemReserved,
                "\nZeltoAllocatedMen=", XGameBridge::zeltoMemAllocated,
                "\nZeltoReservedUnusedMen=", XGameBridge::zeltoMemReservedUnused,
                "\nZeltoManagedHeapMen=", XGameBridge::zeltoManagedHeap,
                "\nZeltoManagedHeapUsedMen=", XGameBridge::zeltoManagedHeapUsed,
                "\nZeltoGfxAllocatedMen=", XGameBridge::zeltoGfxAllocatedMen,
                "\nAppMen=", XGameBridge::sysMemApp, "\nTotalMen=", XGameBridge::sysMemTotal,
                "\nLeftMen=", XGameBridge::sysMemLeft, "\nNeedMen=", XGameBridge::sysMemNeedHold);
}

}  // namespace

void XDeviceInfo::OnStart() {
  // These are the characters of InfoText's short form, digits included, at the font size that the
  // label uses.
  Gui::PrepareText("Bundle:ResBunldeLuaBunlde FrameCount=0123456789", mFontStyle.fontSize);
}

std::string XDeviceInfo::InfoText() const {
  const Handle<XResourceManager> resources = XResourceManager::Instance();
  const Handle<XLuaManager> lua = XLuaManager::Instance();
  // Either manager may be absent, and its count is then 0: with 12 resource bundles and no Lua
  // manager the panel starts with "Bundle:12".
  const int resBundles = resources ? resources->GetAllResBundleCount() : 0;
  const int luaBundles = lua ? lua->GetLuaBundleCount() : 0;
  const int total = resBundles + luaBundles;
  if (showFullInfo) return Concat("Bundle:", total, MemoryFigures(), "\nFrameCount=", mFrameCount);
  return Concat("Bundle:", total, "\nResBunlde:", resBundles, "\nLuaBunlde:", luaBundles,
                "\nFrameCount:", mFrameCount);
}

// For a bundle "a" that depends on "b" and "c" the list has the line "a:2" and, with dependencies,
// the lines "->b" and "->c" below it, each after a tab.
std::string XDeviceInfo::BundleList(bool withDependencies) {
  const XResourceManager::BundleMap* const bundles = XResourceManager::GetAllResBundle();
  std::string text = Concat("bundle count = ", bundles ? bundles->size() : 0, "\r\n");
  // The map can be null, and the list is then its heading alone, with a count of 0.
  if (!bundles) return text;
  for (const auto& [name, record] : *bundles) {
    // Looked up by name and not taken from the record. The short list needs this too, for the
    // number.
    const std::vector<std::string> dependencies = XResourceUtil::GetBundleDependList(name);
    text += Concat(name, ":", dependencies.size(), "\r\n");
    if (!withDependencies) continue;
    for (const std::string& dependency : dependencies) text += Concat("\t->", dependency, "\r\n");
  }
  return text;
}

void XDeviceInfo::ReportBundles(bool withDependencies) {
  const std::string text = BundleList(withDependencies);
  Log::Info(text);
  if (CurrentPlatform() == Platform::Editor) Clipboard::SetText(text);
}

void XDeviceInfo::OnGui() {
  if (!XResourceManager::Instance()) return;
  Gui::Box({0, 0, 450, 450});
  Gui::Label({10, 10, 200, 80}, InfoText(), mFontStyle);
  // Rectangles are x, y, width and height, so the buttons reach from 230 to 330 and from 340 to
  // 440, and down to 440, which keeps them within the box of 450.
  if (Gui::Button({230, 410, 100, 30}, "Bundle Name")) ReportBundles(false);
  if (Gui::Button({340, 410, 100, 30}, "Bundle Info")) ReportBundles(true);
}

void XDeviceInfo::Describe(Class<XDeviceInfo, GuiComponent>& c) {
  c.Field<&XDeviceInfo::showFullInfo>("showFullInfo", Stored);
}
ENGINE_CLASS(XDeviceInfo);

}  // namespace XFrameWork
