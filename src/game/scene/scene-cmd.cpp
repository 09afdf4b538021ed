/*
 * Edits the shared text-input buffer and hands its line to the command interpreter. The buffer is
 * the only copy of the line: the prompt, the completions and the executed command are all taken
 * from it. A tick handles closing, deletion, running, recall, cursor moves and completion, in that
 * order.
 */
#include "game/scene/scene-cmd.hpp"

#include <algorithm>

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/input/key-states.hpp"
#include "engine/input/text-delete-key.hpp"
#include "engine/input/text-input.hpp"
#include "engine/timing.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/cmd/cmd.hpp"
#include "game/util/message.hpp"
#include "game/util/scene-mgr.hpp"
#include "util/unicode.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_cmd>("CMD");

// The console handles ASCII: each character stands for the byte of its low 8 bits.
Str line_typed() { return to_bytes(ryx::text_input.buffer); }

// The cursor goes to the end, so typing continues after the recalled or completed line.
void set_line(cr<Str> line) {
  ryx::text_input.buffer = to_utf32(line);
  ryx::text_input.cursor = static_cast<int>(ryx::text_input.buffer.size());
}

// The cursor mark blinks: shown in the later 15 of every 30 frames.
utf32 prompt() {
  cr<utf32> line = ryx::text_input.buffer;
  if (graphic::frame_count % 30 < 15)
    return U"Команда: " + line;
  // substr throws if its start lies past the end, so the cursor is first brought into the line.
  const auto cursor = static_cast<std::size_t>(
      std::clamp(ryx::text_input.cursor, 0, static_cast<int>(line.size())));
  return U"Команда: " + line.substr(0, cursor) + U"<" + line.substr(cursor);
}

// A rule of 32 underscores comes first, then one name to a line: of 40 matches, the first 23 are
// listed.
utf32 candidate_list() {
  utf32 text = utf32(32, U'_') + U"\n";
  const Strs candidates = ryx::cmd().command_matches(line_typed());
  const std::size_t shown = std::min(candidates.size(), Scene_cmd::max_candidates);
  for (std::size_t i = 0; i < shown; ++i)
    text += to_utf32(candidates[i]) + U"\n";
  return text;
}

} // namespace

struct Scene_cmd::Impl {
  Text_delete_key delete_key;
  Image snapshot;
};

Scene_cmd::Scene_cmd() : impl(std::make_unique<Impl>()) {
  ryx::text_input.enabled = true;
  ryx::text_input.clear();
  // Without a canvas the snapshot stays a default image.
  if (graphic::canvas)
    impl->snapshot = *graphic::canvas;
}

Scene_cmd::~Scene_cmd() { ryx::text_input.enabled = false; }

void Scene_cmd::update(Delta_time) {
  using ryx::keycode;
  Text_input& input = ryx::text_input;
  if (is_pressed_once(keycode::escape))
    ryx::scene_mgr.leave();
  if (is_pressed_once(keycode::console)) {
    ryx::scene_mgr.leave();
    ryx::key_state(keycode::console).current = false; // the scene below must not see it
  }
  impl->delete_key.update(input);
  if (is_pressed_once(keycode::enable)) {
    // The line must be read before the buffer is cleared. An empty line is passed on too.
    ryx::cmd().exec(line_typed());
    input.clear();
  }
  if (is_pressed_once(keycode::up))
    set_line(ryx::cmd().last_line);
  if (is_pressed_once(keycode::left))
    input.move_cursor(-1);
  if (is_pressed_once(keycode::right))
    input.move_cursor(+1);
  // Completion replaces the whole line with the first match; with no match the line stays.
  if (is_pressed_once(keycode::down)) {
    const Strs candidates = ryx::cmd().command_matches(line_typed());
    if (!candidates.empty())
      set_line(candidates.front());
  }
}

void Scene_cmd::draw(Image& dst) {
  // The snapshot is copied anew for each frame and only the copy is darkened, so the picture
  // doesn't get darker with time. The messages come between the two darkenings and so are dimmed
  // once, the picture twice.
  copy_pixels(dst, impl->snapshot);
  darken(dst, 30);
  if (ryx::message_mgr)
    ryx::message_mgr->draw(dst);
  darken(dst, 110);
  cr<Font_base> font = loaded_font(graphic::font);
  font.draw(dst, Veci(15, 15), prompt(), blend_past);
  font.draw(dst, Veci(15, 30), candidate_list(), blend_past);
}
