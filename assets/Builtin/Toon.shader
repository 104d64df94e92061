// Two tones and an ink line. With follow directions the light stays before, above and to the right of the
// model however that turns; without, it is the scene's. "_FollowIntensity" is the depth of the shade, and
// "_CoverPowValue" the brightness of the whole. The outline pass needs the toon-outline feature.
@shader XShader/Toon
@property _BaseColor 1 1 1 1
@property _FollowIntensity 1
@property _FollowOutlineScale 1
@property _CoverColor 1 1 1 1
@property _CoverValue 0
@property _CoverPowValue 1
@property _OutlineWidth 0.02
@property _OutlineColorVertex 0 0 0 1
@texture _MainTex white
@texture _CoverMap white

@common
VARYING vec3 vNormal;

@pass
@vertex
void main() {
  vUV = aUV0.xy;
  vColor = aColor;
  vWorld = ToWorld(aPosition);
  vNormal = transpose(inverse(mat3(_Model))) * aNormal;
  gl_Position = _ViewProjection * vec4(vWorld, 1.0);
}
@fragment
uniform sampler2D _MainTex, _CoverMap;
uniform vec4 _BaseColor, _CoverColor, _FollowForward, _FollowRight;
uniform float _FollowIntensity, _CoverValue, _CoverPowValue;
void main() {
  bool follows = dot(_FollowForward.xyz, _FollowForward.xyz) > 0.0;
  vec3 toLight = follows ? _FollowForward.xyz + 0.5 * _FollowRight.xyz + vec3(0, 0.5, 0) : -_LightDirection;
  vec3 normal = normalize(vNormal);
  float shade = (1.0 - smoothstep(0.0, 0.05, dot(normal, toLight))) * _FollowIntensity;
  vec3 color = (texture(_MainTex, vUV) * vColor * _BaseColor).rgb * mix(vec3(1), Ambient(normal), shade);
  vec4 cover = texture(_CoverMap, vUV) * _CoverColor;
  color = mix(color, cover.rgb, clamp(cover.a * _CoverValue, 0.0, 1.0));
  fragColor = vec4(WithFog(color * _CoverPowValue, vWorld), 1.0);
}

@pass Outline
@cull front
@vertex
uniform float _OutlineWidth, _FollowOutlineScale;
void main() {
  vNormal = normalize(transpose(inverse(mat3(_Model))) * aNormal);
  vWorld = ToWorld(aPosition) + vNormal * _OutlineWidth * _FollowOutlineScale;
  gl_Position = _ViewProjection * vec4(vWorld, 1.0);
}
@fragment
uniform vec4 _OutlineColorVertex;
void main() { fragColor = vec4(WithFog(_OutlineColorVertex.rgb, vWorld), 1.0); }
