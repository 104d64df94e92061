#pragma once

#include "engine/gfx/MeshRenderer.h"

namespace XFrameWork {

// Plays named ranges of the cells of a sprite sheet, by the shader vector "_FrameData" (columns, rows,
// column, row). Cells count from the top left, row by row.
class XSheetAnimator : public Engine::Component {
 public:
  struct Animation {
    static void Describe(Engine::Class<Animation>& c);

    std::string Name;
    // Cell indexes, both included.
    int32_t StartIndex = 0;
    int32_t EndIndex = 0;
    int32_t FramesPerSecond = 0;
    bool IsLooping = false;
  };

  // False, with nothing changed, for a name that is not among the animations.
  bool PlayAnimation(const std::string& animName);

  void OnCreate() override;
  void OnUpdate() override;

  static void Describe(Engine::Class<XSheetAnimator, Engine::Component>& c);

  int32_t Rows = 1;
  // At least 1.
  int32_t Columns = 1;
  std::vector<Animation> Animations;
  std::string InitialAnimation;

 private:
  void ShowFrame(int32_t frame);

  Engine::Handle<Engine::MeshRenderer> meshRenderer;
  Engine::PropertyBlock materialPropertyBlock;
  Animation curAnim;
  // Seconds.
  float timePerFrame = 0;
  float time = 0;
  int32_t curFrame = 0;
};

}  // namespace XFrameWork
