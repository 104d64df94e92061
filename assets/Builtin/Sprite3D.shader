// A sprite with depth: where the red of its height texture is full, it is "_Height" units nearer the camera,
// and so hides what stands in it.
@shader XShader/Sprite3D
@queue 3000
@property _Color 1 1 1 1
@property _Height 1
@texture _MainTex white
@texture _SecTex black

@pass
@blend alpha
@cull off
@fragment
uniform sampler2D _MainTex, _SecTex;
uniform vec4 _Color;
uniform float _Height;
void main() {
  fragColor = texture(_MainTex, vUV) * vColor * _Color;
  vec4 seen = _View * vec4(vWorld, 1.0);
  seen.z -= texture(_SecTex, vUV).r * _Height;
  vec4 clip = _Projection * seen;
  gl_FragDepth = clip.z / clip.w * 0.5 + 0.5;
  if (fragColor.a < 0.05) discard;
}
