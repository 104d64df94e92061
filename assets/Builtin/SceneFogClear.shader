// Fills the fog's mask. Vertices run from 0 to 1 across it.
@shader XShader/SceneFogClear

@pass
@cull off
@vertex
void main() { gl_Position = vec4(aPosition.xy * 2.0 - 1.0, 0, 1); }
@fragment
uniform vec4 _Color;
void main() { fragColor = _Color; }
