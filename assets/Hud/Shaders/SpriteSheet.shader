// One cell of a sheet of equal cells. _FrameData is (columns, rows, column, row), with rows from the top.
@shader XShader/SpriteSheet
@queue 3000
@property _Color 1 1 1 1
@property _FrameData 1 1 0 0
@texture _MainTex white

@pass
@blend alpha
@cull off
@zwrite off
@fragment
uniform vec4 _Color, _FrameData;
uniform sampler2D _MainTex;
void main() {
  vec2 cells = max(_FrameData.xy, vec2(1.0));
  vec2 cell = vec2(_FrameData.z, cells.y - 1.0 - _FrameData.w);
  fragColor = texture(_MainTex, (cell + vUV) / cells) * vColor * _Color;
}
