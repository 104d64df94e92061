/*
 * Swaps a pipeline asset into one of two engine slots, and keeps the displaced asset together with
 * the slot it came from, so that a restore writes to the same slot.
 */
#include "render/PipelineOverride.h"

namespace XFrameWork {

using namespace Engine;

void PipelineOverride::Install(const Handle<PipelineAsset>& asset) {
  if (!asset) return;
  if (Pipeline::QualityAsset() && Pipeline::QualityAsset() != asset) {
    m_PreviousPipelineAsset = Pipeline::QualityAsset();
    m_OverrodeQualitySettings = true;
    Pipeline::SetQualityAsset(asset);
  } else if (Pipeline::DefaultAsset() != asset) {
    m_PreviousPipelineAsset = Pipeline::DefaultAsset();
    m_OverrodeQualitySettings = false;
    Pipeline::SetDefaultAsset(asset);
  }
}

void PipelineOverride::Restore() const {
  // Without a remembered asset both slots stay as they are, so a restore before any install
  // changes nothing.
  if (!m_PreviousPipelineAsset) return;
  if (m_OverrodeQualitySettings) {
    Pipeline::SetQualityAsset(m_PreviousPipelineAsset);
  } else {
    Pipeline::SetDefaultAsset(m_PreviousPipelineAsset);
  }
}

}  // namespace XFrameWork
