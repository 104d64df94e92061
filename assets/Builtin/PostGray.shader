// Takes the colour out of a picture, as far as "_Intensity" says.
@shader Hidden/Custom/PostProcess/Gray
@property _Intensity 1
@texture _MainTex black

@pass
@fragment
uniform sampler2D _MainTex;
uniform float _Intensity;
void main() {
  fragColor = texture(_MainTex, vUV);
  fragColor.rgb = mix(fragColor.rgb, vec3(dot(fragColor.rgb, vec3(0.299, 0.587, 0.114))), _Intensity);
}
