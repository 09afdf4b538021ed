/*
 * Looks up a HUD's maker by name and falls back to the ASCII HUD.
 */
#include "game/hud/hud-registry.hpp"

#include "game/hud/hud-asci.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

Unique<Hud> make_hud(cr<Str> name) {
  try {
    // An unknown name throws from at; a maker that returns null falls through to the same
    // fallback.
    if (auto hud = g_huds.at(str_toupper(name))())
      return hud;
  } catch (...) {
  }
  ryx::log_warning() << "не удалось создать интерфейс с именем " << in_quotes(name)
                     << ". Будет создан Hud_asci по умолчанию";
  return std::make_unique<Hud_asci>();
}
