// The OpenGL presenter: the canvas as a one-channel texture, the palette as a 1D texture, and one
// full-screen triangle drawn with the palette shader.
#pragma once

#include "engine/graphic/image/pal8.hpp"
#include "port/ogl3/protownd.hpp"

class Host_ogl : public Protownd {
public:
  // Opens the resource archive and loads the colour tables.
  Host_ogl(int argc, char** argv);

  // Presents the canvas while there is something to see.
  void draw_game() override;
  void _set_viewport(int w, int h) override;

protected:
  // GL object names; 0 until the window's context has them.
  unsigned main_tex = 0;
  unsigned vao = 0;
  unsigned program = 0;
  unsigned vert_shader = 0;
  unsigned frag_shader = 0;
  unsigned pal_tex = 0;
  const Pal8* canvas_pixels; // the canvas keeps its storage for the whole run

  // One frame: the canvas through the palette.
  void draw_canvas();

  // Window creation calls these in the order given, once its context is current.
  // The palette of graphic::palette_file, or the fallback palette when it cannot be loaded.
  void pal_tex_init();
  // Installs ryx::init_palette_from_archive for this object.
  void init_palette_loader();
  // Throws ryx::Error when the canvas is larger than the largest texture.
  void check_max_gltex_sz();
  void init_main_tex();
  // The shader resources must exist; compile and link problems are only logged.
  void compie_vertex_shader();
  void compie_fragment_shader();
  void compile_program();
  void init_vertex_array();

  // Forgets the names of a context that is gone.
  void forget_gl_objects();
};
