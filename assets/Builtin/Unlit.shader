// An opaque surface that takes the scene's fog but no light.
@shader Engine/Unlit
@property _Color 1 1 1 1
@texture _MainTex white

@pass
@fragment
uniform vec4 _Color;
uniform sampler2D _MainTex;
void main() { fragColor = vec4(WithFog((texture(_MainTex, vUV) * vColor * _Color).rgb, vWorld), 1.0); }
