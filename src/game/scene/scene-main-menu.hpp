// The main menu: the way into the game, the language, the background, the palette and the options,
// over an animated background pattern with a blurred panel, a random logo and the version line.
#pragma once

#include "engine/graphic/sprite/sprite.hpp"
#include "game/scene/scene.hpp"

class Menu;
namespace bgp {
class Bgp;
}

inline const Str main_logo_list_file = "graphic/images/main logos/list.json";

// How much the menu enlarges a logo of w x h pixels: 8 up to 31 x 15, 4 up to 63 x 31,
// 2 up to 127 x 63, else 1.
int logo_zoom(int w, int h);

// Where an enlarged logo of w x h lies on a canvas `canvas_w` wide: centred across it, its middle
// at y = 130.
Vec logo_position(int canvas_w, int w, int h);

// One of the eleven guitar notes, at random.
void play_menu_move_sound();

class Scene_main_menu : public Scene {
public:
  // Throws ryx::Error when the logo list or the palettes cannot be read.
  Scene_main_menu();
  ~Scene_main_menu() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "main menu"; }

  const Menu& menu() const;
  // Null when there is no logo to show.
  const Sprite* logo() const;
  Vec logo_pos() const;
  const bgp::Bgp& background() const;

private:
  struct Impl;
  Unique<Impl> impl;
};
