// An image with a hole, for XUIHollowImage. _Area is left, bottom, right and top in the space of the canvas.
@shader XShader/UIHollow
@queue 3000
@property _Area 0 0 0 0
@texture _MainTex white

@common
VARYING vec2 vCanvas;

@pass
@blend alpha
@cull off
@zwrite off
@vertex
void main() {
  vUV = aUV0.xy;
  vColor = aColor;
  vCanvas = aPosition.xy;
  gl_Position = ToClip(aPosition);
}
@fragment
uniform vec4 _Area;
uniform sampler2D _MainTex;
void main() {
  if (all(greaterThan(vCanvas, _Area.xy)) && all(lessThan(vCanvas, _Area.zw))) discard;
  fragColor = texture(_MainTex, vUV) * vColor;
}
