#pragma once

#include "engine/gfx/RenderContext.h"

namespace Engine {

// A named part of a pipeline that adds passes to cameras. Each hook runs behind a boundary.
class RenderFeature : public Asset {
 public:
  const std::string& Name() const final { return mFeatureName; }
  void SetName(std::string name) final { mFeatureName = std::move(name); }

  bool IsActive() const { return mActive; }
  virtual void SetActive(bool active) { mActive = active; }

  // Once, when its pipeline asset is first installed.
  virtual void Create() {}
  // For each camera while it is active: first AddPasses of every feature, then SetUpPasses.
  virtual void AddPasses(RenderContext& /*context*/) {}
  virtual void SetUpPasses(RenderContext& /*context*/) {}
  // When a feature that was created is destroyed.
  virtual void Dispose() {}

  static void Describe(Class<RenderFeature, Asset>& c);

 private:
  friend class Pipeline;
  void OnDestroy() final;

  std::string mFeatureName;
  bool mActive = true;
  bool mCreated = false;
};

// An ordered list of features. As a ".pipeline" file:
//   {"features": [{"$type": "XRenderAgentFeature", "name": "WorldLine", "active": false, ...stored fields}]}
class PipelineAsset final : public Asset {
 public:
  static void Describe(Class<PipelineAsset, Asset>& c);

  std::vector<Handle<RenderFeature>> features;
};

// The one forward renderer that all cameras use. Everything here is reset at shutdown.
class Pipeline {
 public:
  // Installing an asset in either slot creates its features. The quality level's asset wins; with neither,
  // cameras draw without features.
  static Handle<PipelineAsset> QualityAsset();
  static void SetQualityAsset(const Handle<PipelineAsset>& asset);
  static Handle<PipelineAsset> DefaultAsset();
  static void SetDefaultAsset(const Handle<PipelineAsset>& asset);
  static Handle<PipelineAsset> Current();

  // The factor on the resolution of base cameras that draw to the screen, held to 0.1 to 2.
  static float RenderScale();
  static void SetRenderScale(float scale);

  // What a base camera's picture passes through. It has no shader at first, and is then skipped.
  static Handle<Material> UberMaterial();

  static void Describe(Class<Pipeline>& c);

 private:
  static void CreateFeatures(const Handle<PipelineAsset>& asset);
};

}  // namespace Engine
