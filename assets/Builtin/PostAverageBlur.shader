// The mean of four taps, for blur effects and backdrops.
@shader Hidden/Custom/PostProcess/AverageBlur
@texture _MainTex black

@pass
@fragment
uniform sampler2D _MainTex;
uniform vec4 _Taps[4];
void main() {
  fragColor = vec4(0);
  for (int i = 0; i < 4; ++i) fragColor += texture(_MainTex, vUV + _Taps[i].xy) * 0.25;
}
