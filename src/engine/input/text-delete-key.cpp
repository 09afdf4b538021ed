/*
 * Turns the held state of one key into erasures timed by a tick counter, which a release sets back
 * to 0.
 */
#include "engine/input/text-delete-key.hpp"

#include "engine/input/key-states.hpp"

void Text_delete_key::update(Text_input& input) {
  if (!ryx::key_state(ryx::keycode::text_delete).current) {
    _hold_ticks = 0;
    return;
  }
  if (is_pressed_once(ryx::keycode::text_delete) && !input.buffer.empty())
    input.erase_back();
  // Counted after the press check, so the tick of the press is number 1.
  ++_hold_ticks;
  if (_hold_ticks >= repeat_from && _hold_ticks % repeat_every == 0 && !input.buffer.empty())
    input.erase_back();
}
