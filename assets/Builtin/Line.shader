// A texture that runs along a line, from start to end, by _ScrollSpeed of its width each second.
@shader Engine/Line
@queue 3000
@property _Color 1 1 1 1
@property _ScrollSpeed 0
@texture _MainTex white

@pass
@blend alpha
@cull off
@zwrite off
@fragment
uniform vec4 _Color;
uniform float _ScrollSpeed;
uniform sampler2D _MainTex;
void main() { fragColor = texture(_MainTex, vUV - vec2(fract(_Time * _ScrollSpeed), 0.0)) * vColor * _Color; }
