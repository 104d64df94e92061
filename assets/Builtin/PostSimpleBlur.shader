// The mean of four taps, for camera shots.
@shader Hidden/Custom/PostProcess/SimpleBlur
@texture _MainTex black

@pass
@fragment
uniform sampler2D _MainTex;
uniform vec4 _Taps[4];
void main() {
  fragColor = vec4(0);
  for (int i = 0; i < 4; ++i) fragColor += texture(_MainTex, vUV + _Taps[i].xy) * 0.25;
}
