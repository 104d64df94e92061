#pragma once

#include "engine/text/TextMaterial.h"
#include "engine/text/UIText.h"

namespace XFrameWork {

// The text of windows. It can carry its outline in its vertices, so that texts with different outlines share
// one material and one draw, and it can turn grey.
class XUIText : public Engine::UIText {
 public:
  // The weights of the channels in grey.
  static constexpr Engine::Color GRAY_COLOR_MUL{0.299f, 0.587f, 0.114f, 1};

  float GetScaleRatio() const { return VertexOutlineMaterial().ScaleRatio(); }
  void SetOutlineColor(Engine::Color color);
  Engine::Color GetOutlineColor() const;

  // Grey is opaque.
  void SetGrayColor(bool bGray, bool bOutlineGray);
  // Greys a colour that was set on a grey text, and keeps it as the one to go back to.
  void UpdateTextGray();

  void SetOverflowMode(Engine::TextOverflow mode) { SetOverflow(mode); }
  // With a rebuild it gives the preferred width or height, or the last one when that is 0; otherwise 0.
  float SetUIText(std::string strText, bool bForceRebuild = false, bool bHorizontal = false);
  // For after a change to the outline or to the material's values.
  void UpdateMeshPadding() { SetVerticesDirty(); }

  static void Describe(Engine::Class<XUIText, Engine::UIText>& c);

  bool mUseNewOutline = false;
  Engine::Color x_outlineColor = Engine::kBlack;
  // In the units of the material's own outline.
  float x_outlineWidth = 0.2f;
  // Runs before the mesh goes to the renderer.
  Engine::Event<std::shared_ptr<Engine::TextInfo>> OnPreRenderText;

 protected:
  float GetPaddingForMaterial() const override;
  int VertexChannels() const override;
  void FillVertextData() override;
  void FinishVertices(std::span<Engine::Vertex> vertices) const override;

 private:
  Engine::TextMaterial VertexOutlineMaterial() const;

  bool mIsGray = false;
  bool mIsOutlineGray = false;
  Engine::Color mBaseColor = Engine::kWhite;
  Engine::Color mBaseOutlineColor = Engine::kWhite;
  float uiTextWidth = 0;
  float uiTextHeight = 0;
};

}  // namespace XFrameWork
