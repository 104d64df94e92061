// Softens the fog's mask and projected shadows: across, then upward.
@shader XShader/XShaderBlurTex
@texture _MainTex black

@common
uniform sampler2D _MainTex;
// Nine weights in five taps, in pixels of the target.
vec4 Blur(vec2 uv, vec2 direction) {
  vec2 near = direction * _TargetSize.zw * 1.384615, far = direction * _TargetSize.zw * 3.230769;
  return texture(_MainTex, uv) * 0.227027 +
         (texture(_MainTex, uv - near) + texture(_MainTex, uv + near)) * 0.316216 +
         (texture(_MainTex, uv - far) + texture(_MainTex, uv + far)) * 0.070270;
}

@pass
@fragment
void main() { fragColor = Blur(vUV, vec2(1, 0)); }

@pass
@fragment
void main() { fragColor = Blur(vUV, vec2(0, 1)); }
