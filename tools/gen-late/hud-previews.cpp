// The pictures of the HUD choice: a moment of a fight over the space level's background, with each
// HUD drawn over it through its own draw, one canvas-sized picture per registered HUD.
#include <fmt/format.h>

#include "devkit/tool.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/input/key-states.hpp"
#include "engine/resources.hpp"
#include "engine/timing.hpp"
#include "engine/window/hooks.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/player/player.hpp"
#include "game/hud/hud-registry.hpp"
#include "game/level/util/tilemap.hpp"
#include "game/scene/scene-hud-select.hpp"
#include "game/util/difficulty.hpp"
#include "game/util/game-run.hpp"
#include "game/util/score.hpp"
#include "util/error.hpp"
#include "util/math/random.hpp"
#include "util/text.hpp"

namespace {

constexpr int fight_ticks = 150;

void open_assets(cr<Str> archive) {
  ryx::archive = std::make_unique<Archive>(archive);
  load_color_tables();
  load_resources();
  load_fonts();
}

// The player shooting upwards at two hunters and a waiter, after a fixed stretch of play.
Image sample_frame() {
  const int w = graphic::width, h = graphic::height;
  set_rnd_seed(7);
  Seconds now = 0;
  ryx::get_time = [&now] { return now; };
  Entity_mgr& manager = install_game_entities();
  manager.make_entity(nullptr, "player.boo.dark", {w * 0.45f, h - 90.f});
  manager.make_entity(nullptr, "enemy.cosmic.hunter", {w * 0.25f, 70});
  manager.make_entity(nullptr, "enemy.cosmic.hunter", {w * 0.7f, 95});
  manager.make_entity(nullptr, "enemy.cosmic.waiter", {w * 0.5f, 40});
  ryx::key_state(ryx::keycode::shoot).current = true;
  for (int tick = 0; tick < fight_ticks; ++tick) {
    now += ryx::target_tick_time;
    manager.update(ryx::target_tick_time);
  }

  Image frame(w, h, Pal8::black);
  Tilemap("graphic/images/levels/space/bg.zip").draw(frame, {-40, -300}, blend_past, 0);
  Tilemap("graphic/images/levels/space/galaxy 1.zip").draw(frame, {250, 20}, blend_max, 0);
  manager.draw(frame);
  return frame;
}

// Values a player sees in a run going well.
void set_shown_values() {
  auto* player = dynamic_cast<Player*>(ryx::entity_mgr->player());
  if (!player)
    throw ryx::Error("the sample fight has no player");
  player->hp = player->hp_max * 7 / 10;
  player->energy = player->energy_max * 11 / 20;
  ryx::score = 123'400;
  ryx::difficulty = ryx::difficulty_normal;
  graphic::frame_count = 0;
}

void generate(cr<Strs> args) {
  const Str root = args[0] + '/';
  open_assets(args[1]);
  const Image frame = sample_frame();
  set_shown_values();
  for (const auto& entry : g_huds) {
    Image picture = frame;
    make_hud(entry.first)->draw(picture);
    write_png(root + hud_preview_path(str_tolower(entry.first)), to_bitmap(picture));
  }
  ryx::entity_mgr.reset();
}

} // namespace

int main(int argc, char** argv) { return run_tool(argc, argv, "OUTPUT_DIR ARCHIVE", 2, generate); }
