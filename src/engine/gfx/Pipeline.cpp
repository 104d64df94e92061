/*
 * Reads ".pipeline" files into lists of render features and keeps the global choice of pipeline,
 * render scale and uber material. Setting the quality or the default asset passes it to
 * CreateFeatures, which calls Create on features that have not had it yet. The mark left there
 * tells OnDestroy whether Dispose is due. Current prefers the quality asset and falls back to the
 * default one.
 */
#include "engine/gfx/Pipeline.h"

#include "engine/assets/AssetKind.h"
#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

struct State {
  Handle<PipelineAsset> quality;
  Handle<PipelineAsset> global;
  Handle<Material> uber;
  float renderScale = 1;
};

State gState;
// Lets go of the handles in the Release phase instead of leaving them to the destruction of
// statics, and sets the scale back to 1.
const FrameHook kReset(Phase::Release, [] { gState = {}; });

Handle<RenderFeature> ReadFeature(JsonValue json, const AssetFile& file, const AssetResolver& resolver) {
  const std::optional<JsonValue> typeName = json.Find("$type");
  const ClassInfo* type = typeName ? FindClass(typeName->AsString()) : nullptr;
  // Refuses a missing or unknown name, a class that is not a feature, and one that has no function
  // to create it.
  if (!type || !type->IsA(ClassOf<RenderFeature>()) || !type->createObject)
    throw JsonError(
        Concat("\"$type\" must name a class of features, not \"", typeName ? typeName->AsString() : "", '"'));

  const Handle<RenderFeature> feature = static_cast<RenderFeature*>(type->createObject());
  // The fields are found from the start of the complete object. dynamic_cast to void* gives that
  // address, which may differ from that of the RenderFeature base.
  Template::ReadFields(dynamic_cast<void*>(feature.Get()), *type, json, file.path, resolver);
  if (feature->Name().empty()) feature->SetName(type->name);
  return feature;
}

Handle<Object> Decode(AssetFile& file, const AssetResolver& resolver) {
  const JsonDocument document(AsText(file.bytes));
  const std::optional<JsonValue> features = document.Root().Find("features");
  if (!features) throw JsonError("\"features\" is missing");
  const Handle<PipelineAsset> asset = NewAsset<PipelineAsset>();
  for (JsonValue json : features->Elements()) asset->features.push_back(ReadFeature(json, file, resolver));
  return asset;
}

}  // namespace

ENGINE_ASSET_KIND(
    {.extensions = {".pipeline"}, .types = {&typeid(PipelineAsset)}, .decode = Decode, .isJson = true});

// A feature that was only loaded, and never part of an asset that was set, has nothing to dispose
// of.
void RenderFeature::OnDestroy() {
  if (mCreated) Dispose();
}

void RenderFeature::Describe(Class<RenderFeature, Asset>& c) {
  c.Publish("Engine.RenderFeature");
  c.Field<&RenderFeature::mFeatureName>("name", Stored);
  c.Field<&RenderFeature::mActive>("active", Stored);
  c.Property<&RenderFeature::IsActive, &RenderFeature::SetActive>("active");
}
ENGINE_CLASS(RenderFeature);

void PipelineAsset::Describe(Class<PipelineAsset, Asset>& c) {
  c.Publish("Engine.PipelineAsset");
  c.Field<&PipelineAsset::features>("features", ReadOnly);
}
ENGINE_CLASS(PipelineAsset);

Handle<PipelineAsset> Pipeline::QualityAsset() { return gState.quality; }
Handle<PipelineAsset> Pipeline::DefaultAsset() { return gState.global; }
Handle<PipelineAsset> Pipeline::Current() { return gState.quality ? gState.quality : gState.global; }

void Pipeline::SetQualityAsset(const Handle<PipelineAsset>& asset) {
  // Assigned before the features are created, so that a Create that asks for the current pipeline
  // gets this one.
  gState.quality = asset;
  CreateFeatures(asset);
}

void Pipeline::SetDefaultAsset(const Handle<PipelineAsset>& asset) {
  gState.global = asset;
  CreateFeatures(asset);
}

void Pipeline::CreateFeatures(const Handle<PipelineAsset>& asset) {
  if (!asset) return;
  // Loops over a copy of the list, as Create may change the asset's own list and upset the
  // iteration.
  for (const Handle<RenderFeature>& feature : std::vector(asset->features)) {
    // The mark is set before the call, so a Create that fails is not tried again, and a feature
    // shared by two assets is created once. Guarded is entered for each feature separately.
    if (feature && !std::exchange(feature->mCreated, true)) Guarded([&] { feature->Create(); });
  }
}

float Pipeline::RenderScale() { return gState.renderScale; }
void Pipeline::SetRenderScale(float scale) {
  // NaN has no place in a range, so it becomes 1. A scale of 5 becomes 2, and 0 becomes 0.1.
  gState.renderScale = std::isnan(scale) ? 1 : Clamp(scale, 0.1f, 2);
}

// Made on first use, and again after the state was reset. It has no shader, so it serves to hold
// values.
Handle<Material> Pipeline::UberMaterial() {
  if (!gState.uber) {
    gState.uber = Material::New(nullptr);
    gState.uber->SetName("UberPost");
  }
  return gState.uber;
}

void Pipeline::Describe(Class<Pipeline>& c) {
  c.Publish("Engine.Pipeline");
  c.Property<&Current>("current");
  c.Property<&RenderScale, &SetRenderScale>("renderScale");
  c.Property<&UberMaterial>("uberMaterial");
}
ENGINE_CLASS(Pipeline);

}  // namespace Engine
