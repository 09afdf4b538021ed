/*
 * Builds the game-over menu, whose choices take a fixed number of scenes off the stack. Trying
 * again removes three and adds a loading screen, while the exit removes four, so both rely on the
 * order game over, game, loading, difficulty from the top. The difficulty sets the number of exit
 * lines, and the palette setting is read as the scene opens.
 */
#include "game/scene/scene-gameover.hpp"

#include "engine/locale.hpp"
#include "engine/sound/sound-helpers.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/item/value-items.hpp"
#include "game/scene/scene-difficulty.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/difficulty.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/palette-files.hpp"
#include "game/util/scene-mgr.hpp"
#include "util/log.hpp"
#include "util/math/random.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_gameover>("game over");

// Without the easy difficulty the exit is repeated this many times more.
constexpr int extra_exits = 26;

// Game over, game and loading leave; a new loading screen builds a game on the space level
// over the difficulty scene.
void try_again() {
  // When leave(3) fails, no loading screen is added, so a new game is not stacked on the old one.
  if (ryx::scene_mgr.leave(3))
    ryx::scene_mgr.add(loading_for_game(false));
}

// Game over, game, loading and difficulty leave: the main menu is on top.
void exit_to_main_menu() {
  // The float literal matters, as 1 / 6 in integers would be 0. Success only writes a log line;
  // the way out is the same.
  if (ryx::difficulty != ryx::difficulty_easy && rndr(0, 1) <= 1.0f / 6)
    ryx::log_info() << "вам повезло зайти в секретный уровень, но он ещё не реализован!";
  ryx::scene_mgr.leave(4);
}

Shared<Menu_item> exit_item() {
  return std::make_shared<Menu_text_item>(get_locale_str("common.exit"), exit_to_main_menu);
}

Shared<Menu_item> random_palette_item() {
  return std::make_shared<Menu_bool_item>(
      get_locale_str("game_opts.rnd_pal.title_after_death"),
      [] { return ryx::rnd_pal_after_death; },
      [](bool on) {
        // Switching on gives a new palette at once, without waiting for the next death; switching
        // off keeps the present one.
        if (on)
          randomize_palette();
        ryx::rnd_pal_after_death = on;
      },
      get_locale_str("game_opts.rnd_pal.desc"));
}

} // namespace

struct Scene_gameover::Impl {
  Unique<Advanced_text_menu> menu;

  Impl() {
    std::vector<Shared<Menu_item>> items{
        std::make_shared<Menu_text_item>(get_locale_str("gameover.try_again"), try_again),
        random_palette_item(),
        exit_item(),
    };
    // On easy the menu has three lines with one exit. Otherwise 26 more follow, which makes 27
    // exits in 29 lines.
    if (ryx::difficulty != ryx::difficulty_easy)
      for (int i = 0; i < extra_exits; ++i)
        items.push_back(exit_item());
    menu = std::make_unique<Advanced_text_menu>(get_locale_str("gameover.title"), items,
                                                Rect(0, 0, 0, 0));
  }
};

Scene_gameover::Scene_gameover() : impl(std::make_unique<Impl>()) {
  if (ryx::rnd_pal_after_death)
    randomize_palette();
  kill_all_sounds();
}

Scene_gameover::~Scene_gameover() = default;

const Menu& Scene_gameover::menu() const { return *impl->menu; }

void Scene_gameover::update(Delta_time dt) { impl->menu->update(dt); }

void Scene_gameover::draw(Image& dst) {
  dst.fill(Pal8::black);
  impl->menu->draw(dst);
}
