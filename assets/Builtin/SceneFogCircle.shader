// Paints a disc into the fog's mask, with the two passes of XShader/SceneFogMesh. "_CenterRadius" is in
// pixels; the unit quad shrinks to the square around the disc.
@shader XShader/SceneFogCircle

@common
uniform vec4 _Color, _CenterRadius;
vec4 Place(vec2 corner, float effect) {
  vec2 pixel = _CenterRadius.xy + (corner * 2.0 - 1.0) * (effect > 0.0 ? _CenterRadius.z : 0.0);
  return vec4(pixel * _TargetSize.zw * 2.0 - 1.0, 0, 1);
}
float Inside(vec2 pixel) { return step(distance(pixel, _CenterRadius.xy), _CenterRadius.z); }

@pass
@blend multiply
@cull off
@vertex
void main() { gl_Position = Place(aPosition.xy, _Color.a - _Color.r); }
@fragment
void main() { fragColor = vec4(1.0 - (_Color.a - _Color.r) * Inside(gl_FragCoord.xy)); }

@pass
@blend max
@cull off
@vertex
void main() { gl_Position = Place(aPosition.xy, _Color.r); }
@fragment
void main() { fragColor = _Color * Inside(gl_FragCoord.xy); }
