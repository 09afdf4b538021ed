#version 330 core
// One triangle that covers the whole viewport, made from the vertex index alone.
// Canvas row 0 is at the top.

out vec2 canvas_pos;

void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
  canvas_pos = vec2(corner.x + 1.0, 1.0 - corner.y) * 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}
