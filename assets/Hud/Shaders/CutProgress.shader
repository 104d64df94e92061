// A sprite shown from its left edge up to the share _Progress of its texture's width.
@shader XShader/CutProgress
@queue 3000
@property _Color 1 1 1 1
@property _Progress 1
@texture _MainTex white

@pass
@blend alpha
@cull off
@zwrite off
@fragment
uniform vec4 _Color;
uniform float _Progress;
uniform sampler2D _MainTex;
void main() {
  if (vUV.x > _Progress) discard;
  fragColor = texture(_MainTex, vUV) * vColor * _Color;
}
