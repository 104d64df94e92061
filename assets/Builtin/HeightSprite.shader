// A sprite that is darker where its height texture, _SecTex, is low: by the share _Shade at height 0.
@shader XShader/HeightSprite
@queue 3000
@property _Shade 0.5
@texture _MainTex white
@texture _SecTex white

@pass
@blend alpha
@cull off
@zwrite off
@fragment
uniform float _Shade;
uniform sampler2D _MainTex;
uniform sampler2D _SecTex;
void main() {
  fragColor = texture(_MainTex, vUV) * vColor;
  fragColor.rgb *= 1.0 - _Shade * (1.0 - texture(_SecTex, vUV).r);
}
