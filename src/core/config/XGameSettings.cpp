/*
 * Describes the settings asset and its name and value pairs to the engine's reflection, binding
 * each member to a text name and marking it as stored.
 */
#include "core/config/XGameSettings.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void GameSettingVar::Describe(Class<GameSettingVar>& c) {
  // The text name is given apart from the member, so renaming the member alone leaves the
  // described name as it was.
  c.Field<&GameSettingVar::varName>("varName", Stored);
  c.Field<&GameSettingVar::varVal>("varVal", Stored);
}
ENGINE_CLASS(GameSettingVar);

// The base class is part of the description's type, matching the declaration of XGameSettings as
// an Asset.
void XGameSettings::Describe(Class<XGameSettings, Asset>& c) {
  c.Field<&XGameSettings::resMode>("resMode", Stored);
  c.Field<&XGameSettings::debugMode>("debugMode", Stored);
  c.Field<&XGameSettings::logEnable>("logEnable", Stored);
  c.Field<&XGameSettings::updateMode>("updateMode", Stored);
  c.Field<&XGameSettings::networkMode>("networkMode", Stored);
  c.Field<&XGameSettings::luaByteMode>("luaByteMode", Stored);
  c.Field<&XGameSettings::showFps>("showFps", Stored);
  c.Field<&XGameSettings::gameFrameRate>("gameFrameRate", Stored);
  c.Field<&XGameSettings::gameSettingVars>("gameSettingVars", Stored);
}
ENGINE_CLASS(XGameSettings);

}  // namespace XFrameWork
