/*
 * Keeps the messages in a deque, oldest first, ages them by tick and draws them as one centred
 * block. move() cuts and logs the text once, while extra_text is asked again at each draw and is
 * not cut. on_expiry runs only from update(), so a message pushed out by a newer one vanishes
 * without it.
 */
#include "game/util/message.hpp"

#include "engine/graphic/font/font-list.hpp"
#include "engine/timing.hpp"
#include "util/log.hpp"
#include "util/unicode.hpp"

namespace {

utf32 line_of(cr<Message> message) {
  return message.extra_text ? message.text + message.extra_text() : message.text;
}

// Every line cut to max_line_length, the whole to max_text_length.
utf32 drawable_part(cr<utf32> text) {
  if (text.size() <= Message_mgr::max_line_length)
    return text;
  utf32 kept;
  std::size_t line_length = 0;
  for (const char32_t c : text) {
    if (kept.size() == Message_mgr::max_text_length)
      break;
    line_length = c == U'\n' ? 0 : line_length + 1;
    if (line_length <= Message_mgr::max_line_length)
      kept += c;
  }
  return kept;
}

bool shows_now(cr<Message> message) {
  const std::uint32_t period = message.blink_period;
  if (period < 2)
    return period == 0;
  // With a period of 10, frames 0 to 4 hide the line and 5 to 9 show it; with 3, only frame 0
  // hides it.
  return graphic::frame_count % period >= period / 2;
}

} // namespace

void Message_mgr::move(Message&& message) {
  message.text = drawable_part(message.text);
  if (message.color != Pal8::white)
    ryx::log_error() << "Message_mgr: need impl for other colors";
  const utf32 extra = message.extra_text ? message.extra_text() : utf32();
  ryx::log_debug() << "[MSG] " << utf32_to_8(message.text + U' ' + extra);
  if (_messages.size() >= max_messages)
    _messages.pop_front();
  _messages.push_back(std::move(message));
}

void Message_mgr::update(Delta_time dt) {
  std::vector<std::function<void()>> expired;
  std::erase_if(_messages, [&](Message& message) {
    // The time before this tick decides: with 0.1 left and a dt of 0.2 the message stays at -0.1
    // and goes next tick.
    const Delta_time left = message.lifetime;
    message.lifetime -= dt;
    if (left > 0)
      return false;
    if (message.on_expiry)
      expired.push_back(std::move(message.on_expiry));
    return true;
  });
  // Called after the pass, so they may add messages themselves.
  for (cr<std::function<void()>> on_expiry : expired)
    on_expiry();
}

void Message_mgr::draw(Image& dst) const {
  if (_messages.empty())
    return;
  std::vector<utf32> lines;
  utf32 block;
  for (cr<Message> message : _messages) {
    // Built once per draw, so the measured and the drawn text agree.
    block += lines.emplace_back(line_of(message));
    block += U'\n';
  }
  const Font_base& font = *graphic::font;
  const Veci size = font.text_size(block);
  const double x = dst.w / 2.0 - size.x / 2.0;
  double y = dst.h / 2.0 - size.y / 2.0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    cr<Message> message = _messages[i];
    if (shows_now(message))
      font.draw(dst, {static_cast<int>(x), static_cast<int>(y)}, lines[i], message.bf,
                static_cast<int>(graphic::frame_count));
    // Hidden lines take their height too, so blinking does not shift the others.
    y += font.text_height(lines[i]);
  }
}
