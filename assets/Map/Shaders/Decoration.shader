// Instanced sprites from one atlas, on Map/Meshes/DecorationQuad.mesh. They are drawn before the ground and in
// no order, so they cut their outline by alpha and write depth. Blending would fringe it with the clear colour.
@shader Map/Decoration
@property _Cutoff 0.5
@texture _MainTex white

@pass
@cull off
@vertex
PER_INSTANCE vec4 _uv01;
PER_INSTANCE vec4 _uv23;
void main() {
  vUV = mix(mix(_uv01.xy, _uv01.zw, aUV0.x), mix(_uv23.xy, _uv23.zw, aUV0.x), aUV0.y);
  gl_Position = ToClip(aPosition);
}
@fragment
uniform sampler2D _MainTex;
uniform float _Cutoff;
void main() {
  vec4 texel = texture(_MainTex, vUV);
  if (texel.a < _Cutoff) discard;
  fragColor = vec4(texel.rgb, 1.0);
}
