#pragma once

#include "engine/gfx/Renderer.h"

namespace XFrameWork {

// Colours the toon materials below it all together. It gives the renderers that are there at its creation
// their own copies of their materials, and knows of no later ones.
class XToonShaderSetting final : public Engine::Component {
 public:
  using Color = Engine::Color;

  struct XToonShaderMaterialSetting {
    static void Describe(Engine::Class<XToonShaderMaterialSetting>& c);

    std::string key;
    Engine::Handle<Engine::Material> material;
  };

  // A fade moves in steps of WaitForSpaceTime. A call without a duration does not stop one.
  void SetBaseColor(Color color, float value, float duration);
  // With a time, the cover goes again by itself.
  void AddCoverColor(Color color, float coverVal, float powVal, float time);
  void SetOutlineColor(Color color);
  void SetOutlineWidth(float width);
  // Lays the materials that addMaterialList has under that key over every renderer.
  void AddMaterialGroup(const std::string& key);
  // Takes off every material whose name begins with that of an added one, as its copies' names do.
  void ClearAddMaterials();

  void OnCreate() override;
  void OnEnable() override;

  static void Describe(Engine::Class<XToonShaderSetting, Engine::Component>& c);

  float basePowValue = 1;
  bool initOutline = false;
  float initOutlineWidth = 1;
  Color initOutlineColor = Engine::kBlack;
  std::vector<std::shared_ptr<XToonShaderMaterialSetting>> addMaterialList;
  // In seconds.
  float WaitForSpaceTime = 0.2f;

 private:
  void SetOnAll(Engine::PropertyId property, Color color) const;
  void SetOnAll(Engine::PropertyId property, float value) const;
  void EditMaterialLists(auto edit) const;
  void ApplyBaseColor(Color color, float value);
  void ApplyCover(Color color, float coverVal, float powVal) const;
  void RevertCover();
  Engine::Task FadeBaseColor(Color color, float value, float duration);
  Engine::Task RevertCoverAfter(float time);

  std::vector<Engine::Handle<Engine::Renderer>> mRenderers;
  std::vector<Engine::Handle<Engine::Material>> mMaterials;
  std::vector<Engine::Handle<Engine::Material>> mAddMaterials;
  float mBasePowValue = 1;
  float mCoverPowValue = 1;
  Color mBaseColor = Engine::kWhite;
  Engine::Task mCoCover;
  Engine::Task mCoMain;
};

}  // namespace XFrameWork
