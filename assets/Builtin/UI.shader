// What canvases draw with, unless a graphic has a material of its own.
@shader Engine/UI
@queue 3000
@property _Color 1 1 1 1
@texture _MainTex white

@pass
@blend alpha
@cull off
@zwrite off
@fragment
uniform vec4 _Color;
uniform sampler2D _MainTex;
void main() { fragColor = texture(_MainTex, vUV) * vColor * _Color; }
