// A character's skin: _SkinPhase tints it by _FillColor, and _FillPhase fills it with that colour, as a hit
// flash does.
@shader XShader/Skeleton
@queue 3000
@property _Color 1 1 1 1
@property _FillColor 1 1 1 1
@property _FillPhase 0
@property _SkinPhase 0
@texture _MainTex white

@pass
@blend alpha
@cull off
@zwrite off
@fragment
uniform vec4 _Color, _FillColor;
uniform float _FillPhase, _SkinPhase;
uniform sampler2D _MainTex;
void main() {
  vec4 skin = texture(_MainTex, vUV) * vColor * _Color;
  vec3 tinted = mix(skin.rgb, skin.rgb * _FillColor.rgb, clamp(_SkinPhase, 0.0, 1.0));
  fragColor = vec4(mix(tinted, _FillColor.rgb, clamp(_FillPhase, 0.0, 1.0)), skin.a);
}
