/*
 * Registers the label's class and publishes its name.
 */
#include "engine/text/PlainText.h"

#include "engine/script/Class.h"

namespace Engine {

void PlainText::Describe(Class<PlainText, TextGraphic>& c) { c.Publish("Engine.PlainText"); }
ENGINE_CLASS(PlainText);

}  // namespace Engine
