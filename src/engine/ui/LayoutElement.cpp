/*
 * Registers LayoutElement with the script system: its stored fields, and the properties that read
 * and change them through the accessors.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/AxisProperties.h"

namespace Engine {

void LayoutElement::Describe(Class<LayoutElement, UIComponent>& c) {
  using T = LayoutElement;
  c.Publish("Engine.LayoutElement");
  c.Field<&T::mMinWidth>("minWidth", Stored);
  c.Field<&T::mMinHeight>("minHeight", Stored);
  c.Field<&T::mPreferredWidth>("preferredWidth", Stored);
  c.Field<&T::mPreferredHeight>("preferredHeight", Stored);
  c.Field<&T::mFlexibleWidth>("flexibleWidth", Stored);
  c.Field<&T::mFlexibleHeight>("flexibleHeight", Stored);
  c.Field<&T::mPriority>("layoutPriority", Stored);
  c.Field<&T::mIgnoreLayout>("ignoreLayout", Stored);

  // Scripts see width and height under separate names, while the class has one getter and one
  // setter per size that take the axis. Going through the setter makes a changed value ask for a
  // layout.
  AxisProperties<&T::MinSize, &T::SetMinSize>(c, "minWidth", "minHeight");
  AxisProperties<&T::PreferredSize, &T::SetPreferredSize>(c, "preferredWidth", "preferredHeight");
  AxisProperties<&T::FlexibleSize, &T::SetFlexibleSize>(c, "flexibleWidth", "flexibleHeight");
  c.Property<&T::LayoutPriority, &T::SetLayoutPriority>("layoutPriority");
  c.Property<&T::IgnoresLayout, &T::SetIgnoreLayout>("ignoreLayout");
}
ENGINE_CLASS(LayoutElement);

}  // namespace Engine
