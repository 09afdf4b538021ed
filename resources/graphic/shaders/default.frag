#version 330 core
// The canvas holds a palette index per pixel in its red channel; the palette gives its colour.

in vec2 canvas_pos;
out vec4 color;

uniform sampler2D main_tex;
uniform sampler1D pal_tex;

void main() {
  float index = floor(texture(main_tex, canvas_pos).r * 255.0 + 0.5);
  color = vec4(texture(pal_tex, (index + 0.5) / 256.0).rgb, 1.0);
}
