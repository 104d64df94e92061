// Copies a picture, with a tint.
@shader Engine/Copy
@property _Color 1 1 1 1
@texture _MainTex white

@pass
@fragment
uniform vec4 _Color;
uniform sampler2D _MainTex;
void main() { fragColor = texture(_MainTex, vUV) * _Color; }
