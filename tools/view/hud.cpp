// Draws one HUD over a player with the given values on a mid-grey canvas of the game's size, at
// the given frame count (difficulty normal), writes the PNG and prints each text the HUD drew,
// one per line, in drawing order.
#include <iostream>

#include "devkit/built-assets.hpp"
#include "devkit/tool.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/timing.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/player/player.hpp"
#include "game/hud/hud-registry.hpp"
#include "game/util/difficulty.hpp"
#include "game/util/score.hpp"
#include "util/unicode.hpp"

namespace {

void view_hud(cr<Strs> args, std::ostream& out) {
  constexpr Cstr value_names[5]{"HP", "HP_MAX", "EN", "EN_MAX", "SCORE"};
  std::int64_t values[5];
  for (std::size_t i = 0; i < 5; ++i)
    values[i] = number_arg<std::int64_t>(args[i + 1], value_names[i]);
  graphic::frame_count = number_arg<std::uint32_t>(args[6], "FRAME");
  ryx::difficulty = ryx::difficulty_normal;
  ryx::score = values[4];
  open_built_assets();
  load_fonts();

  ryx::entity_mgr = std::make_unique<Entity_mgr>();
  {
    Player player;
    player.phys.pos = {graphic::width * 0.5f, graphic::height * 0.5f};
    player.hp = values[0];
    player.hp_max = values[1];
    player.energy = values[2];
    player.energy_max = values[3];

    const Unique<Hud> hud = make_hud(args[0]);
    Image canvas(graphic::width, graphic::height, Pal8::from_real(0.5f));
    hud->draw(canvas);
    save(canvas, args[7]);
    for (cr<Hud_text> text : hud->texts())
      out << utf32_to_8(text.text) << '\n';
  }
  ryx::entity_mgr.reset();
}

} // namespace

int main(int argc, char** argv) {
  std::ostream texts_out(std::cout.rdbuf());
  std::cout.rdbuf(std::cerr.rdbuf()); // the log writes to standard output
  const int status = run_tool(argc, argv, "NAME HP HP_MAX EN EN_MAX SCORE FRAME OUT.png", 8,
                              [&](cr<Strs> args) { view_hud(args, texts_out); });
  std::cout.rdbuf(texts_out.rdbuf());
  return status;
}
