/*
 * Searches again on each relay, so graphics added since are reached.
 */
#include "ui/effects/XUIMaskAgent.h"

#include "engine/script/Class.h"

XUIMaskAgent::Graphics XUIMaskAgent::Receivers() const {
  return GetComponentsInChildren<Engine::MaskableGraphic>();
}

ENGINE_CLASS(XUIMaskAgent);
