// What every base camera's picture passes through: the fog of war, weather fog, and the haze at the top.
@shader XShader/UberPost
@keywords X_SCENE_FOG
@idle_without X_SCENE_FOG _ScreenTopFogStartEndIntensity
@texture _MainTex white
@texture _ScreenFogTex white
@texture _ScreenFogMaskTex black

@pass
@fragment
uniform sampler2D _MainTex, _ScreenFogTex, _ScreenFogMaskTex;
uniform highp sampler2D _CameraDepthTexture;
uniform vec4 _ScreenFogColor, _ScreenFogEmissionColor, _ScreenFogTiling, _ScreenFogSpeed;
uniform vec4 _ScreenFogMaskChannel, _ScreenFogMaskArea, _ScreenTopFogColor, _ScreenTopFogStartEndIntensity;
uniform float _ScreenFogClipAlpha, _ScreenFogIntensity, _ScreenFogHeight, _ScreenFogEmissionIntensity;
uniform float _ScreenFogWeatherIntensity;

// From 0 to 1. Outside the mask nothing is open.
float Openness(vec3 ground) {
  vec2 uv = ground.xz * _ScreenFogMaskArea.xy + _ScreenFogMaskArea.zw;
  float open = dot(texture(_ScreenFogMaskTex, uv).rgb, _ScreenFogMaskChannel.xyz);
  return uv == clamp(uv, 0.0, 1.0) ? clamp(open, 0.0, 1.0) : 0.0;
}

// Two layers, xy and zw, that drift in the plane of the fog's height. They are looked up where the line of
// sight crosses it, so that what stands on the ground shows the same clouds as the ground around it. At a
// tiling of 1 the texture spans 100 units, and at a speed of 1 it then moves by a unit in a second.
vec4 Clouds(vec3 seen) {
  vec3 toEye = normalize(WorldAt(vUV, 0.0) - seen);
  vec2 above = seen.xz + toEye.xz * (_ScreenFogHeight - seen.y) / max(toEye.y, 0.1);
  vec4 uv = (above.xyxy * _ScreenFogTiling - _ScreenFogSpeed * _Time) * 0.01;
  return (texture(_ScreenFogTex, uv.xy) + texture(_ScreenFogTex, uv.zw)) * 0.5;
}

vec3 WithScreenFog(vec3 scene) {
  vec3 ground = GroundAt(vUV, texture(_CameraDepthTexture, vUV).r);
  vec4 clouds = Clouds(ground);
  float war = (1.0 - Openness(ground)) * clamp(_ScreenFogIntensity, 0.0, 1.0);
  float weather = clouds.r * clamp(_ScreenFogWeatherIntensity, 0.0, 1.0);
  float cover = mix(weather, 1.0, war) * clouds.a * _ScreenFogColor.a;
  vec3 color = clouds.rgb * _ScreenFogColor.rgb + _ScreenFogEmissionColor.rgb * _ScreenFogEmissionIntensity;
  return cover < _ScreenFogClipAlpha ? scene : mix(scene, color, cover);
}

vec3 WithTopFog(vec3 scene) {
  vec4 fog = _ScreenTopFogStartEndIntensity;
  float rise = clamp((vUV.y - fog.x) / max(fog.y - fog.x, 1e-4), 0.0, 1.0);
  return mix(scene, _ScreenTopFogColor.rgb, clamp(rise * fog.z * _ScreenTopFogColor.a, 0.0, 1.0));
}

void main() {
  fragColor = texture(_MainTex, vUV);
#ifdef X_SCENE_FOG
  fragColor.rgb = WithScreenFog(fragColor.rgb);
#endif
  fragColor.rgb = WithTopFog(fragColor.rgb);
}
