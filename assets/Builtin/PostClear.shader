// Fills its target with transparent black.
@shader Hidden/Custom/PostProcess/Clear

@pass
@fragment
void main() { fragColor = vec4(0); }
