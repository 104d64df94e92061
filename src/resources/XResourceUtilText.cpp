#include "engine/script/Class.h"
#include "engine/text/TextSettings.h"
#include "resources/XResourceFinder.h"
#include "resources/XResourceUtil.h"

namespace XFrameWork {
namespace {

Engine::Handle<Engine::TextSettings> mCacheTextSettings;

void DescribeTextMembers(Engine::Members<XResourceUtil>& c) {
  c.Method<&XResourceUtil::InitTextSettings>("InitTextSettings");
  c.Method<&XResourceUtil::ResetFontEngine>("ResetFontEngine");
}

}  // namespace

void XResourceUtil::InitTextSettings() {
  if (IsResMode(XResMode::Editor)) return;
  ClearTextSettings();
  mCacheTextSettings =
      XResourceFinder::Sync_FindTextSettings(TEXT_SETTINGS_PATH, TEXT_SETTINGS_ASSET, "persistent")
          .As<Engine::TextSettings>();
  if (mCacheTextSettings) Engine::TextSettings::Install(mCacheTextSettings);
}

void XResourceUtil::ClearTextSettings() { Engine::DestroyNow(std::exchange(mCacheTextSettings, nullptr)); }

void XResourceUtil::ResetFontEngine() { Engine::FontFace::ResetLibrary(); }

ENGINE_EXTEND(XResourceUtil, DescribeTextMembers);

}  // namespace XFrameWork
