#include "game/util/cmd/cmd-level.hpp"

#include "game/level/level-empty.hpp"
#include "game/level/space/level-space.hpp"
#include "game/level/tutorial/level-tutorial.hpp"
#include "util/text.hpp"

namespace {

template <class T>
std::pair<Str, Level_maker> level_entry(cr<Str> name) {
  return {str_tolower(name), [] { return std::make_shared<T>(); }};
}

} // namespace

const Game_levels g_game_levels{
    level_entry<Level_empty>("Empty"),
    level_entry<Level_tutorial>("Tutorial"),
    level_entry<Level_space>("Space"),
};
