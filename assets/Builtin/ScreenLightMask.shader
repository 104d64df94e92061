// Multiplies the picture by the night's colour, but for the lights on the ground.
@shader XShader/ScreenLightMask
@keywords X_SCENE_LIGHT_MASK

@pass
@blend multiply
@fragment
uniform highp sampler2D _CameraDepthTexture;
uniform vec4 _NightLightInfo[12], _NightLightInfoExt[12], _SceneLightMaskColor;
uniform float _NightLightNum, _SceneLightIntensity;

float Falloff(float outside, float width) { return 1.0 - smoothstep(0.0, max(width, 1e-4), outside); }

float Light(vec2 ground, vec4 info, vec4 ext) {
  vec2 offset = ground - info.xy;
  if (ext.x < 0.5) return Falloff(length(offset) - info.z, info.w - info.z);
  // A box turns clockwise, seen from above, as an object does about y.
  float c = cos(radians(ext.y)), s = sin(radians(ext.y));
  vec2 local = mat2(c, s, -s, c) * offset;
  return Falloff(length(max(abs(local) - ext.zw * 0.5, 0.0)), info.z);
}

void main() {
  float dark = 0.0;
#ifdef X_SCENE_LIGHT_MASK
  vec2 ground = GroundAt(vUV, texture(_CameraDepthTexture, vUV).r).xz;
  dark = _SceneLightIntensity;
  for (int i = 0; i < min(int(_NightLightNum), 12); ++i)
    dark *= 1.0 - Light(ground, _NightLightInfo[i], _NightLightInfoExt[i]);
#endif
  fragColor = vec4(mix(vec3(1), _SceneLightMaskColor.rgb, dark), 1.0);
}
