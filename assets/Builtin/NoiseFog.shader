// Fog by distance over a camera's picture, thinned and thickened by drifting noise of three octaves.
// From one octave to the next, the roughness multiplies the frequency and the persistence the strength.
@shader XShader/NoiseFog
@texture _MainTex white

@pass
@fragment
uniform sampler2D _MainTex;
uniform highp sampler2D _CameraDepthTexture;
uniform mat4 _InverseView;
uniform vec4 _FogColor, _NoiseSpeed;
uniform float _FogDensity, _NoiseCellSize, _NoiseRoughness, _NoisePersistance, _NoiseScale;

float Hash(vec3 cell) {
  uvec3 bits = uvec3(ivec3(cell)) * uvec3(1597334673u, 3812015801u, 2798796415u);
  return float((bits.x ^ bits.y ^ bits.z) * 1597334673u >> 8) / 8388608.0 - 1.0;
}
float Layer(vec3 cell, vec2 t) {
  return mix(mix(Hash(cell), Hash(cell + vec3(1, 0, 0)), t.x),
             mix(Hash(cell + vec3(0, 1, 0)), Hash(cell + vec3(1, 1, 0)), t.x), t.y);
}
// Both from -1 to 1.
float Noise(vec3 point) {
  vec3 cell = floor(point), t = smoothstep(0.0, 1.0, point - cell);
  return mix(Layer(cell, t.xy), Layer(cell + vec3(0, 0, 1), t.xy), t.z);
}
float Octaves(vec3 point) {
  float sum = 0.0, total = 0.0, strength = 1.0;
  for (int octave = 0; octave < 3; ++octave) {
    sum += Noise(point) * strength;
    total += abs(strength);
    point *= _NoiseRoughness;
    strength *= _NoisePersistance;
  }
  return sum / total;
}

void main() {
  vec3 world = WorldAt(vUV, texture(_CameraDepthTexture, vUV).r);
  float noise = _NoiseCellSize > 0.0 ? Octaves((world - _NoiseSpeed.xyz * _Time) / _NoiseCellSize) : 0.0;
  float density = max(_FogDensity * (1.0 + noise * _NoiseScale), 0.0);
  float fog = 1.0 - exp(-density * distance(world, _InverseView[3].xyz));
  vec4 scene = texture(_MainTex, vUV);
  fragColor = vec4(mix(scene.rgb, _FogColor.rgb, fog * _FogColor.a), scene.a);
}
