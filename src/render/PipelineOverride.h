#pragma once

#include "engine/gfx/Pipeline.h"

namespace XFrameWork {

// Installs a pipeline asset, and remembers the one that it replaced.
class PipelineOverride {
 public:
  // In place of the quality level's asset if there is another one, and else of the default.
  void Install(const Engine::Handle<Engine::PipelineAsset>& asset);
  void Restore() const;

 private:
  Engine::Handle<Engine::PipelineAsset> m_PreviousPipelineAsset;
  // Whether that one was the quality level's, and not the default.
  bool m_OverrodeQualitySettings = false;
};

}  // namespace XFrameWork
