// A mesh pressed along the light onto the level plane at "_PlanWorldPosY" + "_ShadowY".
@shader XShader/ToonShadow
@property _ShadowColor 0 0 0 0.5

@common
uniform float _ShadowY, _PlanWorldPosY;
float PlaneY() { return _PlanWorldPosY + _ShadowY; }

@pass
@blend alpha
@cull off
@ztest less
@vertex
uniform vec4 _LightOffset;
void main() {
  vec3 light = _LightDirection + _LightOffset.xyz;
  vec3 world = ToWorld(aPosition);
  vWorld = world;
  // A light at or below the horizon would throw the shadow without end.
  world.xz += light.xz * max(world.y - _PlanWorldPosY, 0.0) / max(-light.y, 0.1);
  gl_Position = _ViewProjection * vec4(world.x, PlaneY(), world.z, 1.0);
}
@fragment
uniform vec4 _ShadowColor;
// The depth depends on the pixel alone, so only the first of the triangles that overlap there darkens it.
void main() {
  // The ground itself, and what lies below it, casts none.
  if (vWorld.y < _PlanWorldPosY + 0.001) discard;
  vec3 near = WorldAt(ScreenUV(), 0.0);
  vec3 ray = normalize(WorldAt(ScreenUV(), 0.999) - near);
  float clearOfGround = 0.999 * (PlaneY() - near.y) / ray.y;
  vec4 clip = _ViewProjection * vec4(near + ray * clearOfGround, 1.0);
  gl_FragDepth = clip.z / clip.w * 0.5 + 0.5;
  fragColor = _ShadowColor;
}
