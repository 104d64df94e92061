#pragma once

#include "engine/gfx/Material.h"
#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Writes lists of values into shared materials before its first frame, or in every frame.
class XSceneMaterialBatchSetting final : public Engine::Component {
 public:
  enum class XSceneMaterialValueType { Color, Vector4, Float };

  struct XSceneMaterialPropertyItem {
    void WriteTo(Engine::Material& material) const;
    static void Describe(Engine::Class<XSceneMaterialPropertyItem>& c);

    std::string propertyName;
    // Which of the three values counts.
    XSceneMaterialValueType valueType = XSceneMaterialValueType::Color;
    float floatValue = 0;
    Engine::Color colorValue = Engine::kBlack;
    Engine::Vector4 vector4Value;
  };

  struct XSceneMaterialMaterialItem {
    static void Describe(Engine::Class<XSceneMaterialMaterialItem>& c);

    int group = 0;
    Engine::Handle<Engine::Material> material;
    std::vector<std::shared_ptr<XSceneMaterialPropertyItem>> propertyItems;
  };

  // Each property of that name in the group takes the one value that is of its type.
  void SetMaterialValue(int group, const std::string& propertyName, Engine::Color colorValue,
                        Engine::Vector4 vector4Value, float floatValue);

  void OnStart() override { Apply(); }
  void OnUpdate() override;

  static void Describe(Engine::Class<XSceneMaterialBatchSetting, Engine::Component>& c);

  std::vector<std::shared_ptr<XSceneMaterialMaterialItem>> materialItems;
  bool needUpdate = false;

 private:
  void Apply() const;
  void ForEachProperty(auto visit) const;
};

}  // namespace XFrameWork
