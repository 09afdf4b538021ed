/*
 * Copies the canvas bytes into a texture for each drawn frame and draws three vertices with a
 * program that reads this texture on unit 0 and the palette on unit 1. The setup methods fill the
 * object names that draw_canvas binds, so they must run first, in a current context. Later palette
 * changes come through the installed hook and rebuild only the palette texture.
 */
#include "port/ogl3/host-ogl.hpp"

#include <GL/glew.h>

#include "engine/frame-rate.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/image/palette.hpp"
#include "engine/resources.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "port/ogl3/palette-floats.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

namespace {

constexpr int main_tex_unit = 0;
constexpr int pal_tex_unit = 1;

// The info log of a shader or of a program, through the matching pair of GL functions.
Str info_log(GLuint object, PFNGLGETSHADERIVPROC get_length, PFNGLGETSHADERINFOLOGPROC get_log) {
  GLint length = 0;
  get_length(object, GL_INFO_LOG_LENGTH, &length);
  Str log(static_cast<std::size_t>(std::max(length, 0)), '\0');
  if (length > 0)
    get_log(object, length, nullptr, log.data());
  // The length GL reports counts the closing zero. Going through c_str() ends the string before
  // it, so an empty log compares as empty.
  return log.c_str();
}

GLuint compile_shader(GLenum type, cr<Str> resource, Cstr log_title) {
  const File source = load_res(resource);
  const auto* text = reinterpret_cast<const GLchar*>(source.data.data());
  const auto length = static_cast<GLint>(source.data.size());
  const GLuint shader = glCreateShader(type);
  // With an explicit length the resource bytes need no closing zero.
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  if (const Str log = info_log(shader, glGetShaderiv, glGetShaderInfoLog); !log.empty())
    ryx::log_debug() << log_title << log;
  return shader;
}

} // namespace

// The Protownd base is built before the members and creates graphic::canvas, so canvas_pixels can
// take its address here.
Host_ogl::Host_ogl(int argc, char** argv)
    : Protownd(argc, argv), canvas_pixels(graphic::canvas->data()) {
  init_archive();
  load_color_tables();
}

void Host_ogl::draw_game() {
  if (graphic::enable_render)
    draw_canvas();
}

void Host_ogl::_set_viewport(int w, int h) {
  const auto placed = port::compute_viewport(resize_mode, canvas_w, canvas_h, w, h);
  // A window without area gives no value, and the last viewport stays in force.
  if (!placed)
    return;
  viewport = *placed;
  glViewport(viewport.x, viewport.y, viewport.w, viewport.h);
}

void Host_ogl::draw_canvas() {
  glClear(GL_COLOR_BUFFER_BIT);
  glActiveTexture(GL_TEXTURE0 + main_tex_unit);
  glBindTexture(GL_TEXTURE_2D, main_tex);
  // Rows are tightly packed, whatever the canvas width.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Replaces the contents of the storage that init_main_tex allocated, one byte per pixel into the
  // red channel.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, canvas_w, canvas_h, GL_RED, GL_UNSIGNED_BYTE,
                  canvas_pixels);
  glActiveTexture(GL_TEXTURE0 + pal_tex_unit);
  glBindTexture(GL_TEXTURE_1D, pal_tex);
  glBindVertexArray(vao);
  glUseProgram(program);
  // The vertex array has no attributes, so the vertex shader can tell the three vertices apart
  // only by gl_VertexID.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glUseProgram(0);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_1D, 0);
  glActiveTexture(GL_TEXTURE0 + main_tex_unit);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (graphic::vsync)
    glFinish();
  if (!graphic::double_buffering)
    glFlush();
}

void Host_ogl::pal_tex_init() {
  // The hook runs this again for a new palette, so the previous texture has to go first; 0 means
  // there is none.
  if (pal_tex)
    glDeleteTextures(1, &pal_tex);
  glGenTextures(1, &pal_tex);
  glActiveTexture(GL_TEXTURE0 + pal_tex_unit);
  glBindTexture(GL_TEXTURE_1D, pal_tex);
  // Nearest filtering keeps neighbouring entries from blending into a colour that the palette does
  // not hold.
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  try {
    palette_floats = load_palette_floats(load_res(graphic::palette_file));
  } catch (const std::exception&) {
    // A named file that fails is reported and its name replaced by the default one; an empty name
    // takes the fallback colours without a warning.
    if (!graphic::palette_file.empty()) {
      ryx::log_warning() << "не удалось загрузить файл палитры " << in_quotes(graphic::palette_file)
                         << ". Будет выбрана стандартная палитра";
      graphic::palette_file = graphic::default_palette_file;
    }
    palette_floats = fallback_palette_floats();
  }

  // GL reads 3 * palette_size floats whatever the vector's length, so a shorter vector would be
  // read past its end; entries after those are not shown.
  glTexImage1D(GL_TEXTURE_1D, 0, GL_RGB, palette_size, 0, GL_RGB, GL_FLOAT, palette_floats.data());
  glBindTexture(GL_TEXTURE_1D, 0);
}

void Host_ogl::init_palette_loader() {
  // The hook holds a plain pointer to this object, so it must not be called once the object is
  // gone, and it needs the GL context current.
  ryx::init_palette_from_archive = [this](cr<Str> name) {
    graphic::palette_file = name.empty() ? graphic::default_palette_file : name;
    pal_tex_init();
  };
}

void Host_ogl::check_max_gltex_sz() {
  // If the query fails, -1 remains and every canvas size is refused below.
  GLint max_size = -1;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
  ryx::log_debug() << "max texture size: " << max_size;
  const int larger_side = std::max(graphic::width, graphic::height);
  if (larger_side > max_size)
    throw ryx::Error("GL_MAX_TEXTURE_SIZE < " + std::to_string(larger_side));
}

void Host_ogl::init_main_tex() {
  glGenTextures(1, &main_tex);
  glActiveTexture(GL_TEXTURE0 + main_tex_unit);
  glBindTexture(GL_TEXTURE_2D, main_tex);
  // The default minifying filter needs mipmaps, which are not made here; without this setting the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // A null pointer only reserves the storage; draw_canvas fills it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, canvas_w, canvas_h, 0, GL_RGB, GL_FLOAT, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void Host_ogl::compie_vertex_shader() {
  vert_shader =
      compile_shader(GL_VERTEX_SHADER, "graphic/shaders/default.vert", "Vertex shader info: ");
}

void Host_ogl::compie_fragment_shader() {
  frag_shader =
      compile_shader(GL_FRAGMENT_SHADER, "graphic/shaders/default.frag", "Fragment shader info: ");
}

void Host_ogl::compile_program() {
  program = glCreateProgram();
  glAttachShader(program, vert_shader);
  glAttachShader(program, frag_shader);
  glLinkProgram(program);
  // glUniform1i writes to the program in use, hence this call first. Samplers take the unit number
  // itself, not GL_TEXTURE0 plus the number.
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "main_tex"), main_tex_unit);
  glUniform1i(glGetUniformLocation(program, "pal_tex"), pal_tex_unit);
  if (const Str log = info_log(program, glGetProgramiv, glGetProgramInfoLog); !log.empty())
    ryx::log_debug() << "Shader program info: " << log;
}

// A core-profile context does not draw without a bound vertex array, even one that holds nothing.
void Host_ogl::init_vertex_array() {
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glBindVertexArray(0);
}

// Deletes nothing, since the names belonged to the old context. A stale pal_tex would make
// pal_tex_init delete a name that the new context may have given to another object.
void Host_ogl::forget_gl_objects() {
  main_tex = vao = program = vert_shader = frag_shader = pal_tex = 0;
}
