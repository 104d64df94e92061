// Paints a shape into the fog's mask; vertices run from 0 to 1 across it. The first pass lowers the mask by as
// much as the colour's alpha exceeds its red, and the second raises it to that red. So opening by degrees never
// closes what is open, and black closes.
@shader XShader/SceneFogMesh

@common
uniform vec4 _Color;
// A pass that would change nothing shrinks to a point.
vec4 Place(vec2 position, float effect) { return vec4(effect > 0.0 ? position * 2.0 - 1.0 : vec2(0), 0, 1); }

@pass
@blend multiply
@cull off
@vertex
void main() { gl_Position = Place(aPosition.xy, _Color.a - _Color.r); }
@fragment
void main() { fragColor = vec4(1.0 - _Color.a + _Color.r); }

@pass
@blend max
@cull off
@vertex
void main() { gl_Position = Place(aPosition.xy, _Color.r); }
@fragment
void main() { fragColor = _Color; }
