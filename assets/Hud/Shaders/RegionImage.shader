// A region of the map in its owner's colour. _MaskAlphaScale scales the opacity by the grid style.
@shader XShader/RegionImage
@queue 3000
@property _MainColor 1 1 1 1
@property _MaskAlphaScale 1
@texture _MainTex white

@pass
@blend alpha
@cull off
@zwrite off
@fragment
uniform vec4 _MainColor;
uniform float _MaskAlphaScale;
uniform sampler2D _MainTex;
void main() {
  fragColor = texture(_MainTex, vUV) * vColor * _MainColor;
  fragColor.a *= clamp(_MaskAlphaScale, 0.0, 1.0);
}
