#pragma once

#include "scene/cameras/ScrollingCamera.h"
#include "scene/layers/LayerBlockData.h"

namespace XFrameWork {

// A parallax background below a MapUnlimitedCamera. Its children repeat without end, as three blocks that
// leapfrog.
class WrappingLayer : public Engine::Component {
 public:
  void ResetMove();

  void OnStart() override;
  void OnUpdate() override;

  static void Describe(Engine::Class<WrappingLayer, Engine::Component>& c);

  // In pixels. The heights are not used.
  int layerWidth = 2880;
  int layerHeight = 1920;
  int blockWidth = 2880;
  int blockHeight = 1920;

 protected:
  WrappingLayer() = default;

 private:
  static constexpr int kBlocks = 3;

  void AdoptCamera();
  void BuildBlocks();
  void AbsorbWrap();
  void CoverView(float viewCenter);
  // `gap` is how far the view reaches beyond the blocks, to the left for -1 and to the right for +1.
  void Leapfrog(int direction, float gap);
  LayerBlockData& BlockFromLeft(int place) { return mBlockDataList[(mBlockIndex + place) % kBlocks]; }

  Engine::Handle<MapUnlimitedCamera> unlimitedCamera;
  std::array<LayerBlockData, kBlocks> mBlockDataList;
  // Of the leftmost block.
  int mBlockIndex = 0;
  float mBlockWidthUnits = 0;
  float ratio = 0;
  float pixelPerUnits = 0.01f;
  // In pixels: what hides the camera's jumps back.
  float offsetX = 0;
  int cameraResetTime = 0;
  Engine::Vector2 cameraSize{1080, 1920};
};

class MapUnlimitedLayer final : public WrappingLayer {};
class MapDynamicLayer final : public WrappingLayer {};

}  // namespace XFrameWork
