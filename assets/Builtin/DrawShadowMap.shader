// Draws a model's silhouette for its projector, whose box is the view. The nearer a part is to the light, the
// fainter its shadow.
@shader XShader/DrawShadowMap

@pass
@blend max
@cull off
@fragment
uniform float _FadeSt, _Fadeed;
void main() {
  float towardsLight = -(_View * vec4(vWorld, 1.0)).z;
  fragColor = vec4(1.0 - clamp((towardsLight - _FadeSt) / max(_Fadeed - _FadeSt, 1e-4), 0.0, 1.0));
}
