/*
 * Keeps the active settings in one handle for the whole program. Active looks up the built-in ones
 * whenever that handle is empty: before an Install, after one with none, or once the installed
 * settings are gone.
 */
#include "engine/text/TextSettings.h"

#include "engine/assets/BuiltinAssets.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

Handle<TextSettings> gActive;

}  // namespace

Handle<TextSettings> TextSettings::Active() {
  if (!gActive) gActive = BuiltinAssets::Find<TextSettings>(std::string(kDefaultPath));
  return gActive;
}

void TextSettings::Install(const Handle<TextSettings>& settings) { gActive = settings; }

void TextSettings::Describe(Class<TextSettings, Asset>& c) {
  c.Publish("Engine.TextSettings");
  c.Field<&TextSettings::defaultFont>("defaultFont");
  c.Field<&TextSettings::fallbacks>("fallbacks");
  c.Property<&TextSettings::Active>("active");
}
ENGINE_CLASS(TextSettings);

}  // namespace Engine
