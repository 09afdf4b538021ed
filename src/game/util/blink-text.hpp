// A text that blinks in a black box below the middle of the frame until its timer runs out.
#pragma once

#include "game/util/effect-mgr.hpp"
#include "util/math/timer.hpp"

class Blink_text : public Effect_mgr::Effect {
public:
  // Finishes at the end of the timer's first period.
  Blink_text(utf32 text, Timer timer) : _timer(timer), _text(std::move(text)) {}

  bool update(Delta_time dt) override { return _timer.update(dt) >= 1; }

  // Shows in 36 of every 70 frame slots, drawn with graphic::font.
  void draw(Image& dst) override;

private:
  Timer _timer;
  utf32 _text;
  Image _box; // the text on black, made at the first draw
};
