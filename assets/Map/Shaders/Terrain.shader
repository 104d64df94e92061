// Mixes four repeating textures by the channels of a splat map, over the ground behind it. The textures are
// laid out in world space, once in _TileSize units, so that they run on from one piece to the next.
@shader Map/Terrain
@queue 3000
@property _SplatIntensity 1
@property _TileSize 8
@texture _SplatMap clear
@texture _MainTex clear
@texture _Texture2 clear
@texture _Texture3 clear
@texture _Texture4 clear

@pass
@blend premultiplied
@cull off
@zwrite off
@fragment
uniform sampler2D _SplatMap, _MainTex, _Texture2, _Texture3, _Texture4;
uniform float _SplatIntensity, _TileSize;

vec4 Layer(sampler2D picture, float weight) {
  vec4 texel = texture(picture, vec2(vWorld.x, vWorld.z * 0.7071) / _TileSize);
  return vec4(texel.rgb, 1.0) * texel.a * weight;
}

void main() {
  vec4 weights = texture(_SplatMap, vUV) * _SplatIntensity;
  vec4 sum = Layer(_MainTex, weights.r) + Layer(_Texture2, weights.g) + Layer(_Texture3, weights.b) +
             Layer(_Texture4, weights.a);
  fragColor = sum / max(sum.a, 1.0);
}
