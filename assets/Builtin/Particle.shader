// Blends a texture, times the vertex colour and a tint, inside a rectangle of the world's x and y.
@shader Engine/Particle
@queue 3000
@property _TintColor 1 1 1 1
@property _Main_Tex_Tiling_And_Offset 1 1 0 0
@property _MinX -1e30
@property _MinY -1e30
@property _MaxX 1e30
@property _MaxY 1e30
@texture _MainTex white

@pass
@blend alpha
@cull off
@zwrite off
@fragment
uniform vec4 _TintColor, _Main_Tex_Tiling_And_Offset;
uniform float _MinX, _MinY, _MaxX, _MaxY;
uniform sampler2D _MainTex;
void main() {
  vec2 uv = vUV * _Main_Tex_Tiling_And_Offset.xy + _Main_Tex_Tiling_And_Offset.zw;
  fragColor = texture(_MainTex, uv) * vColor * _TintColor;
  if (vWorld.x < _MinX || vWorld.x > _MaxX || vWorld.y < _MinY || vWorld.y > _MaxY) discard;
}
