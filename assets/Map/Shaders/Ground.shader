// Background tiles and connecting pieces. The map also sets _Fix, a piece's height, and _SecTex, its height
// texture, for a game's own shader to use. It writes no depth, since the borders lie under the ground.
@shader Map/Ground
@queue 3000
@property _Fix 0
@texture _MainTex white
@texture _SecTex black

@pass
@blend alpha
@cull off
@zwrite off
@fragment
uniform sampler2D _MainTex;
void main() { fragColor = texture(_MainTex, vUV); }
