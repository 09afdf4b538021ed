// The timed text lines shown as one block in the middle of the frame, over every scene.
#pragma once

#include <deque>
#include <functional>

#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/image/image.hpp"

struct Message {
  Delta_time lifetime = 2.5; // seconds left
  utf32 text;
  std::function<utf32()> extra_text; // appended at every draw, for live values
  std::function<void()> on_expiry;   // called when the lifetime runs out, not on removal
  blend_pf bf = blend_diff;
  Pal8 color = Pal8::white;       // the only colour drawn so far
  std::uint32_t blink_period = 0; // frames; 0 steady, 1 hidden, n shows the later half of every n
};

class Message_mgr : Non_copyable {
public:
  static constexpr std::size_t max_messages = 22;
  // Of a message's text no more is kept than a canvas can show: a line as wide as the widest
  // canvas at 8 pixels a character, and in all more characters than the largest canvas has
  // cells of 8 x 16 pixels.
  static constexpr std::size_t max_line_length = Image::max_side / 8;
  static constexpr std::size_t max_text_length = 16'384;

  // Adds at the back, with its text cut to what can be drawn; the oldest message makes room.
  void move(Message&& message);

  // Ages every message; one that started the tick at or below 0 seconds expires.
  void update(Delta_time dt);

  // Draws with graphic::font, oldest line first.
  void draw(Image& dst) const;

  // Drops every message without calling on_expiry.
  void clear() { _messages.clear(); }

  cr<std::deque<Message>> messages() const { return _messages; } // oldest first

private:
  std::deque<Message> _messages;
};

namespace ryx {
inline Unique<Message_mgr> message_mgr; // made by start-up
}
