// A sprite of an instancing atlas on the quad. "_Color" is the material's, or each entity's when the
// configuration lists it. It writes depth, so that it may be drawn before the opaque objects.
@shader XShader/InstancedSprite
@queue 2450
@property _Color 1 1 1 1
@property _Cutoff 0.05
@texture _MainTex white

@pass
@blend alpha
@cull off
@vertex
PER_INSTANCE vec4 _uv01;
PER_INSTANCE vec4 _uv23;
PER_INSTANCE vec4 _Color;
void main() {
  vec4 edge = mix(_uv01, _uv23, aUV0.y);
  vUV = mix(edge.xy, edge.zw, aUV0.x);
  vColor = _Color;
  gl_Position = ToClip(aPosition);
}
@fragment
uniform sampler2D _MainTex;
uniform float _Cutoff;
void main() {
  fragColor = texture(_MainTex, vUV) * vColor;
  if (fragColor.a < _Cutoff) discard;
}
