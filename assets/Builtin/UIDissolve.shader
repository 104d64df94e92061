// An image that fades away in a growing circle, for XUIDissolveFromPoint. _StartPoint is in the space of the canvas.
@shader XShader/UIDissolve
@queue 3000
@property _StartPoint 0 0 0 1
@property _MaxDistance 100
@property _Threshold 0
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
uniform vec4 _StartPoint;
uniform float _MaxDistance;
uniform float _Threshold;
uniform sampler2D _MainTex;
const float kEdge = 0.1;
void main() {
  // _MaxDistance is the longer side, so the far corner is at most the root of two times as far.
  float away = distance(vCanvas, _StartPoint.xy) / max(_MaxDistance * sqrt(2.0), 1e-4);
  float front = _Threshold * (1.0 + kEdge);
  fragColor = texture(_MainTex, vUV) * vColor;
  fragColor.a *= smoothstep(front - kEdge, front, away);
}
