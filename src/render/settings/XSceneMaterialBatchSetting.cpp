/*
 * Holds lists of property values for materials and writes them on start, and in each update while
 * needUpdate is set. Both the bulk write and the change of a single value walk the lists through
 * ForEachProperty, so they skip the same incomplete entries. Items and properties are shared
 * objects, which is why a change made during the walk is kept.
 */
#include "render/settings/XSceneMaterialBatchSetting.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

using ValueType = XSceneMaterialBatchSetting::XSceneMaterialValueType;
using PropertyItem = XSceneMaterialBatchSetting::XSceneMaterialPropertyItem;
using MaterialItem = XSceneMaterialBatchSetting::XSceneMaterialMaterialItem;

}  // namespace

void PropertyItem::WriteTo(Material& material) const {
  // Only the value that the type selects is written; the other two stay unused in the item.
  switch (valueType) {
    case ValueType::Color: return material.SetColor(propertyName, colorValue);
    case ValueType::Vector4: return material.SetVector(propertyName, vector4Value);
    case ValueType::Float: return material.SetFloat(propertyName, floatValue);
  }
}

// Visits the properties in list order, so if two entries set the same property of one material,
// the later one wins. The method is const, yet the visitor may change a property, since only the
// pointers are const here and not what they point to.
void XSceneMaterialBatchSetting::ForEachProperty(auto visit) const {
  for (const auto& item : materialItems) {
    if (!item || !item->material) continue;
    for (const auto& property : item->propertyItems) {
      if (property && !property->propertyName.empty()) visit(*item, *property);
    }
  }
}

void XSceneMaterialBatchSetting::OnUpdate() {
  // The flag is not cleared, so the values are written again in each update until someone resets
  // it.
  if (needUpdate) Apply();
}

void XSceneMaterialBatchSetting::Apply() const {
  ForEachProperty([](const MaterialItem& item, PropertyItem& property) { property.WriteTo(*item.material); });
}

void XSceneMaterialBatchSetting::SetMaterialValue(int group, const std::string& propertyName,
                                                  Color colorValue, Vector4 vector4Value, float floatValue) {
  ForEachProperty([&](const MaterialItem& item, PropertyItem& property) {
    // More than one entry may match, as several materials can share a group number; each of them
    // is changed.
    if (item.group != group || property.propertyName != propertyName) return;
    // The value is stored as well as written, or the next Apply would bring the old one back. For
    // a Float property only floatValue counts, and the colour and vector arguments are ignored.
    if (property.valueType == ValueType::Color) property.colorValue = colorValue;
    if (property.valueType == ValueType::Vector4) property.vector4Value = vector4Value;
    if (property.valueType == ValueType::Float) property.floatValue = floatValue;
    property.WriteTo(*item.material);
  });
}

void PropertyItem::Describe(Class<PropertyItem>& c) {
  c.Field<&PropertyItem::propertyName>("propertyName");
  c.Field<&PropertyItem::valueType>("valueType");
  c.Field<&PropertyItem::floatValue>("floatValue");
  c.Field<&PropertyItem::colorValue>("colorValue");
  c.Field<&PropertyItem::vector4Value>("vector4Value");
}
ENGINE_CLASS(PropertyItem);
ENGINE_ENUM(ValueType, "", Color, Vector4, Float);

void MaterialItem::Describe(Class<MaterialItem>& c) {
  c.Field<&MaterialItem::group>("group");
  c.Field<&MaterialItem::material>("material");
  c.Field<&MaterialItem::propertyItems>("propertyItems");
}
ENGINE_CLASS(MaterialItem);

void XSceneMaterialBatchSetting::Describe(Class<XSceneMaterialBatchSetting, Component>& c) {
  c.Publish("XFrameWork.XSceneMaterialBatchSetting");
  c.Field<&XSceneMaterialBatchSetting::materialItems>("materialItems");
  c.Field<&XSceneMaterialBatchSetting::needUpdate>("needUpdate");
  c.Method<&XSceneMaterialBatchSetting::SetMaterialValue>("SetMaterialValue");
}
ENGINE_CLASS(XSceneMaterialBatchSetting);

}  // namespace XFrameWork
