// The replay of a game's key presses. No file format exists yet: every operation only logs.
#pragma once

#include <optional>

#include "engine/input/keycode.hpp"
#include "util/types.hpp"

class Replay : Non_copyable {
public:
  Replay(cr<Str> path, bool write);
  ~Replay();

  void close();
  void push(cr<std::vector<ryx::keycode>> keys); // the keys held in this tick
  std::optional<std::vector<ryx::keycode>> pop();
  utf32 warnings() const;
};

namespace ryx {
inline bool replay_playback = false; // the game scene plays a replay back
inline Unique<Replay> replay;        // opened by the game scene
} // namespace ryx
