// The back faces of a mesh, pushed out along their normals. With "_UnifromWidth" at 0 the width is in world
// units; at 1 it keeps the size that it has on the screen in a view ten units high.
@shader XShader/ColorOutline
@property _OutlineColor 0 0 0 1
@property _OutlineWidth 0.1
@property _UnifromWidth 0.5

@pass
@blend alpha
@cull front
@vertex
uniform float _OutlineWidth, _UnifromWidth;
void main() {
  float viewHeight = 2.0 * ToClip(aPosition).w / _Projection[1][1];
  float width = _OutlineWidth * mix(1.0, viewHeight / 10.0, _UnifromWidth);
  vec3 normal = normalize(transpose(inverse(mat3(_Model))) * aNormal);
  gl_Position = _ViewProjection * vec4(ToWorld(aPosition) + normal * width, 1.0);
}
@fragment
uniform vec4 _OutlineColor;
void main() { fragColor = _OutlineColor; }
