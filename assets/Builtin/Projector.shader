// Casts the red of a texture, as a shadow, along the z of a unit cube onto what the camera has drawn in it.
// The half towards the light is spared, since the model itself stands there.
@shader XShader/Projector
@queue 3000
@property _Intensity 0.8
@texture _MainTex black

@common
flat VARYING mat4 vWorldToBox;

@pass
@blend multiply
@cull front
@ztest always
@zwrite off
@vertex
void main() {
  vWorldToBox = inverse(_Model);
  gl_Position = ToClip(aPosition);
}
@fragment
uniform sampler2D _MainTex;
uniform highp sampler2D _CameraDepthTexture;
uniform float _Intensity;
void main() {
  vec3 box = (vWorldToBox * vec4(GroundAt(ScreenUV(), texture(_CameraDepthTexture, ScreenUV()).r), 1.0)).xyz;
  float reach = smoothstep(-0.1, 0.05, box.z) * (1.0 - smoothstep(0.4, 0.5, box.z));
  float shadow = texture(_MainTex, box.xy + 0.5).r * reach * step(max(abs(box.x), abs(box.y)), 0.5);
  fragColor = vec4(vec3(1.0 - shadow * _Intensity), 1.0);
}
