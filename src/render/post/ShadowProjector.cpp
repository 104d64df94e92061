/*
 * Draws the meshes below the component into a small texture as the main light sees them, blurs it,
 * and shows it through a box around them. Enabling sets a flag, and OnLateUpdate turns it into one
 * refresh, or refreshes on every call while AlwasyUpdate is set. A refresh turns the box, fits it
 * and only then draws, since each step uses the result of the one before. The box's transform
 * serves both as the projected volume and as the camera of the shadow texture.
 */
#include "render/post/ShadowProjector.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Light.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

KeptMaterial shadowMapMat("XShader/DrawShadowMap");
KeptMaterial blurMat(kBlurTexShader);

Quaternion MainLightRotation() {
  const Handle<Light> light = Light::Main();
  // Without a main light, a fixed slanting direction stands in, so there is still a shadow.
  return light ? light->GetTransform()->Rotation() : FromEuler({50, 50, 0});
}

}  // namespace

void ShadowProjector::OnStart() {
  tempRT = RenderTexture::GetTemporary(size, size, 0, TextureFormat::R8);
  tempRT2 = RenderTexture::GetTemporary(size, size, 0, TextureFormat::R8);
  // Before the box is among them.
  targetRenderer = GetComponentsInChildren<MeshRenderer>();

  projectorCube = MeshRenderer::NewObject(Mesh::Cube())->GetComponent<MeshRenderer>();
  projectorCube->SetSharedMaterial(drawShadowToSceneMat.Get());
  const Handle<Transform> cube = projectorCube->GetTransform();
  cube->SetLocalScale({5, 5, 10});
  cube->SetPosition(GetTransform()->Position());
  cube->SetParent(GetTransform());
}

void ShadowProjector::OnLateUpdate() {
  // The exchange comes first, so the flag is cleared even when AlwasyUpdate would have caused the
  // refresh anyway.
  if (std::exchange(needUpdate, false) || AlwasyUpdate) Refresh();
}

void ShadowProjector::OnDestroy() {
  RenderTexture::ReleaseTemporary(tempRT);
  RenderTexture::ReleaseTemporary(tempRT2);
  drawShadowToSceneMat.Destroy();
}

void ShadowProjector::Refresh() {
  if (!projectorCube) return;
  Transform& cube = *projectorCube->GetTransform();
  cube.SetRotation(MainLightRotation());
  // Renderers destroyed since OnStart are dropped here, because FitCubeSize reads the first entry
  // and dereferences each one.
  std::erase_if(targetRenderer, [](const auto& renderer) { return !renderer; });
  if (targetRenderer.empty()) return;
  FitCubeSize(cube);
  RefreshShadow(cube);
}

void ShadowProjector::FitCubeSize(Transform& cube) const {
  Bounds bounds = targetRenderer[0]->WorldBounds();
  for (const auto& renderer : targetRenderer) bounds.Encapsulate(renderer->WorldBounds());
  const Vector3 sides = bounds.Size();
  const float longest = std::max({sides.x, sides.y, sides.z});
  // Bounds of 2 by 4 by 1 have a longest side of 4, which gives a scale of (4, 4, 5). Without
  // AutoSize the scale stays as it is and only the position follows.
  if (AutoSize) cube.SetLocalScale(Vector3(0.75f, 0.75f, 1) * longest + 1.f);
  // Forward depends on the rotation that Refresh has just set. With a longest side of 4 the box
  // moves 1 unit along the light, away from the centre of the meshes.
  cube.SetPosition(bounds.center + cube.Forward() * (longest / 4));
}

void ShadowProjector::RefreshShadow(const Transform& cube) {
  static const PropertyId kFadeStart = "_FadeSt", kFadeEnd = "_Fadeed", kIntensity = "_Intensity";
  // A script can reach this one through the material, and destroy it.
  if (!tempRT) return;
  Material& caster = *shadowMapMat.Get();
  caster.SetFloat(kFadeStart, FadeStart);
  caster.SetFloat(kFadeEnd, FadeEnd);

  const std::shared_ptr<CommandBuffer> buffer = CommandBuffer::Get("DrawVShadow");
  buffer->SetRenderTarget(tempRT);
  buffer->ClearRenderTarget(true, true);
  // The limits are in the box's own space, so its scale decides how much ground the texture
  // covers. The depth range is far longer than the box, so casters in front of it or behind it are
  // still drawn.
  buffer->SetViewProjection(cube.WorldToLocal(), Orthographic(-0.5f, 0.5f, -0.5f, 0.5f, -100, 100));
  for (const auto& renderer : targetRenderer) buffer->DrawRenderer(*renderer, caster);
  buffer->Blit(tempRT, tempRT2, blurMat.Get(), 0);
  // The second pass writes back into tempRT, which the projector reads below.
  buffer->Blit(tempRT2, tempRT, blurMat.Get(), 1);
  Graphics::Execute(*buffer);

  const Handle<Material>& projector = drawShadowToSceneMat.Get();
  projector->SetRenderQueue(RenderQueue::kTransparent);
  projector->SetFloat(kIntensity, ShadowIntensity);
  projector->SetMainTexture(tempRT);
  projectorCube->SetSharedMaterial(projector);
}

void ShadowProjector::Describe(Class<ShadowProjector, Component>& c) {
  c.Field<&ShadowProjector::AutoSize>("AutoSize", Stored);
  c.Field<&ShadowProjector::AlwasyUpdate>("AlwasyUpdate", Stored);
  c.Field<&ShadowProjector::ShadowIntensity>("ShadowIntensity", Stored);
  c.Field<&ShadowProjector::FadeStart>("FadeStart", Stored);
  c.Field<&ShadowProjector::FadeEnd>("FadeEnd", Stored);
}
ENGINE_CLASS(ShadowProjector);

}  // namespace XFrameWork
