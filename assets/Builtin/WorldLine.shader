// A ribbon along which the texture repeats, its right side towards the line's end. The speed is in repeats a
// second. Instanced lines bring their values as arrays; a WorldLineCtr writes them into its vertices.
@shader XShader/WorldLine
@queue 3000
@texture _MainTex white

@pass
@blend alpha
@cull off
@zwrite off
@vertex
#ifdef INSTANCED
in vec4 _LineColor;
in vec4 _UV2;
#else
#define _LineColor aColor
#define _UV2 aUV1
#endif
void main() {
  vUV = vec2(aUV0.y * _UV2.x - fract(_Time * _UV2.y), 1.0 - aUV0.x);
  vColor = _LineColor;
  gl_Position = ToClip(aPosition);
}
@fragment
uniform sampler2D _MainTex;
void main() { fragColor = textureLod(_MainTex, vec2(fract(vUV.x), vUV.y), 0.0) * vColor; }
