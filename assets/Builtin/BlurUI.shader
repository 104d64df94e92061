// The blur of XUIBlurBg: down-sample, up-sample, composite. _Offset is how far the taps reach, in quarter texels.
@shader XShader/XShaderBlurUI
@property _Offset 5
@texture _MainTex black

@common
uniform float _Offset;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
vec3 Tap(vec2 uv, float x, float y) {
  return texture(_MainTex, uv + vec2(x, y) * _MainTex_TexelSize.xy * _Offset * 0.25).rgb;
}
vec3 Diagonals(vec2 uv, float d) { return Tap(uv, d, d) + Tap(uv, -d, d) + Tap(uv, d, -d) + Tap(uv, -d, -d); }
vec3 Cross(vec2 uv) { return Tap(uv, 1.0, 0.0) + Tap(uv, -1.0, 0.0) + Tap(uv, 0.0, 1.0) + Tap(uv, 0.0, -1.0); }

@pass DownSample
@fragment
void main() { fragColor = vec4((Tap(vUV, 0.0, 0.0) * 4.0 + Diagonals(vUV, 1.0)) / 8.0, 1.0); }

@pass UpSample
@fragment
void main() { fragColor = vec4((Cross(vUV) + Diagonals(vUV, 0.5) * 2.0) / 12.0, 1.0); }

@pass Composite
@fragment
void main() { fragColor = vec4(Diagonals(vUV, 0.5) / 4.0, 1.0); }
