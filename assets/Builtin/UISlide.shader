// An image times the texture _tex, whose offset XUIImageMat slides.
@shader XShader/UISlide
@queue 3000
@texture _MainTex white
@texture _tex white

@pass
@blend alpha
@cull off
@zwrite off
@fragment
uniform sampler2D _MainTex;
uniform sampler2D _tex;
uniform vec4 _tex_ST;
void main() { fragColor = texture(_MainTex, vUV) * texture(_tex, vUV * _tex_ST.xy + _tex_ST.zw) * vColor; }
