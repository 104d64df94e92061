@shader Game/Invert
@pass
@fragment
uniform sampler2D _MainTex;
void main() { fragColor = vec4(1.0 - texture(_MainTex, vUV).rgb, 1.0); }
