// Draws glyphs from an atlas of distance fields, on canvases and in the world.
@shader Engine/Text
@queue 3000
@property _GradientScale 8
@property _WeightNormal 0
@property _WeightBold 0.6
@property _Dilation 0
@property _OutlineWidth 0
@property _OutlineSoftness 0
@property _OutlineColor 0 0 0 1
@property _Masking 0
@texture _MainTex white

@common
uniform float _GradientScale;
// In values of the field: where the face ends, half the outline's width, and the softness.
VARYING vec3 vEdge;
VARYING vec4 vOutline;

@pass
@blend premultiplied
@cull off
@zwrite off
@vertex
uniform float _WeightNormal, _WeightBold, _Dilation, _OutlineWidth, _OutlineSoftness;
uniform vec4 _OutlineColor;
void main() {
  // A vertex with an outline of its own has the width in aUV0.z, the scale ratio in aUV0.w and the colour in aUV2.
  bool hasOwn = aUV0.w > 0.0 && aUV0.w < 1.0;
  float width = hasOwn ? aUV0.z : _OutlineWidth, dilation = hasOwn ? aUV0.z : _Dilation;
  float reach = width + dilation + max(_WeightNormal, _WeightBold) * 0.25 + _OutlineSoftness;
  float ratio = hasOwn ? aUV0.w : (_GradientScale - 1.0) / (_GradientScale * max(1.0, reach));
  // World text tells bold by a negative u.
  float weight = aUV1.x > 0.5 || aUV0.x < 0.0 ? _WeightBold : _WeightNormal;
  vEdge = vec3(0.5, 0.0, 0.0) + vec3(-weight * 0.25 - dilation, max(width, 0.0), _OutlineSoftness) * ratio * 0.5;
  vOutline = hasOwn ? aUV2 : _OutlineColor;
  vUV = abs(aUV0.xy);
  vColor = aColor;
  gl_Position = ToClip(aPosition);
}
@fragment
uniform sampler2D _MainTex;
float Cover(float field, float edge, float ramp) { return clamp((field - edge) / ramp + 0.5, 0.0, 1.0); }
void main() {
  // Edges are smoothed over one pixel of the screen, whatever the size.
  vec2 texel = vUV * vec2(textureSize(_MainTex, 0));
  float pixel = max(max(length(dFdx(texel)), length(dFdy(texel))), 1e-3) / (2.0 * _GradientScale);
  float field = texture(_MainTex, vUV).r;
  // The smoothing must end inside the field, or tiny text would show its quads.
  float outer = vEdge.x - vEdge.y;
  float whole = Cover(field, outer, min(pixel + 2.0 * vEdge.z, max(2.0 * outer, 1e-3)));
  float face = vEdge.y > 0.0 ? min(whole, Cover(field, vEdge.x + vEdge.y, pixel)) : whole;
  fragColor = (vec4(vColor.rgb, 1.0) * face + vec4(vOutline.rgb, 1.0) * vOutline.a * (whole - face)) * vColor.a;
}
