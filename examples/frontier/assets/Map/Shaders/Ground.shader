// Replaces the framework's ground. A tile's texture holds no colours, but the land's height, its growth, the
// light on its slope and the nearness of a road. Colouring them here keeps shores and roads sharp at any zoom.
@shader Map/Ground
@queue 3000
@property _Fix 0
@texture _MainTex white
@texture _SecTex black

@pass
@blend alpha
@cull off
@zwrite off
@fragment
uniform sampler2D _MainTex;

vec3 Water(float height) {
  vec3 color = mix(vec3(0.13, 0.36, 0.56), vec3(0.2, 0.55, 0.69), smoothstep(-0.4, -0.08, height));
  color = mix(color, vec3(0.45, 0.78, 0.78), smoothstep(-0.1, 0.0, height));
  return mix(color, vec3(0.93, 0.98, 0.96), 0.8 * smoothstep(-0.022, -0.008, height));
}

vec3 Soil(float height, float growth) {
  vec3 color = mix(vec3(0.76, 0.76, 0.42), vec3(0.53, 0.7, 0.33), smoothstep(0.1, 0.45, growth));
  color = mix(color, vec3(0.27, 0.47, 0.25), smoothstep(0.48, 0.72, growth));
  color = mix(color, vec3(0.53, 0.52, 0.43), smoothstep(0.42, 0.56, height));
  return mix(vec3(0.91, 0.84, 0.62), color, smoothstep(0.03, 0.055, height));
}

// The outer texels lie on the tile's edges, and are shared with its neighbours. They are mixed here, because a
// sampler may round its result to eight bits, which turns a shore into stairs.
vec4 Land() {
  ivec2 cells = textureSize(_MainTex, 0) - 1;
  vec2 at = vUV * vec2(cells);
  ivec2 cell = clamp(ivec2(at), ivec2(0), cells - 1);
  vec2 part = at - vec2(cell);
  return mix(mix(texelFetch(_MainTex, cell, 0), texelFetch(_MainTex, cell + ivec2(1, 0), 0), part.x),
             mix(texelFetch(_MainTex, cell + ivec2(0, 1), 0), texelFetch(_MainTex, cell + 1, 0), part.x), part.y);
}

void main() {
  vec4 land = Land();
  float height = (land.r - 0.5) / 0.7;
  vec3 soil = Soil(height, land.g) * (0.75 + 0.5 * land.b);
  soil = mix(soil, vec3(0.6, 0.55, 0.33), 0.6 * smoothstep(0.68, 0.76, land.a));
  soil = mix(soil, vec3(0.82, 0.73, 0.53), smoothstep(0.77, 0.8, land.a));
  fragColor = vec4(mix(Water(height), soil, smoothstep(-0.002, 0.002, height)), 1.0);
}
