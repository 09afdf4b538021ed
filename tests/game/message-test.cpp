/*
 * Checks how Message_mgr stores, ages, logs and draws messages. The first tests drive it directly:
 * move hands a message in, update ages the list, and texts_of reads back what is left while
 * callbacks count expiries. The drawing tests share a fixture that compares the manager's frame,
 * pixel for pixel, with one it draws itself. Assets have to be opened before the fonts load, and
 * graphic::frame_count has to be set before drawing messages that blink.
 */
#include "game/util/message.hpp"

#include "engine/graphic/font/font-list.hpp"
#include "engine/timing.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"
#include "util/unicode.hpp"

namespace {

Message message_of(cr<utf32> text, Delta_time lifetime = 2.5) {
  Message message;
  message.text = text;
  message.lifetime = lifetime;
  return message;
}

std::vector<utf32> texts_of(cr<Message_mgr> mgr) {
  std::vector<utf32> texts;
  for (cr<Message> message : mgr.messages())
    texts.push_back(message.text);
  return texts;
}

TEST(Message_mgr, keeps_the_22_newest_in_order) {
  Message_mgr mgr;
  int expired = 0;
  for (int i = 0; i < 30; ++i) {
    Message message = message_of(to_utf32(std::to_string(i)));
    message.on_expiry = [&] { ++expired; };
    mgr.move(std::move(message));
  }
  // Of the numbers 0 to 29 the limit of 22 pushes out the first eight, so 8 is the oldest left.
  // Neither that nor clear counts as expiring, so no callback runs.
  const auto texts = texts_of(mgr);
  ASSERT_EQ(texts.size(), 22u);
  EXPECT_EQ(texts.front(), U"8");
  EXPECT_EQ(texts.back(), U"29");
  mgr.clear();
  EXPECT_TRUE(mgr.messages().empty());
  EXPECT_EQ(expired, 0);
}

TEST(Message_mgr, a_message_expires_in_the_first_tick_that_starts_at_or_below_zero) {
  // A lifetime used up during a tick ends in the next one. With 0.75 and steps of 0.25, three
  // updates leave 0.5, 0.25 and 0, and the fourth starts at 0 and expires the message.
  const std::tuple<Delta_time, Delta_time, int> cases[]{
      {0, 1.0 / 240, 1}, {-1, 1.0 / 240, 1}, {0.01, 1.0 / 240, 4}, {0.75, 0.25, 4}};
  for (const auto& [lifetime, dt, ticks] : cases) {
    Message_mgr mgr;
    int expired = 0;
    Message message = message_of(U"m", lifetime);
    message.on_expiry = [&] { ++expired; };
    mgr.move(std::move(message));
    mgr.move(message_of(U"stays", 100));
    for (int tick = 1; tick < ticks; ++tick)
      mgr.update(dt);
    EXPECT_EQ(expired, 0) << lifetime;
    mgr.update(dt);
    EXPECT_EQ(expired, 1) << lifetime;
    EXPECT_EQ(texts_of(mgr), std::vector<utf32>{U"stays"}) << lifetime;
  }
}

TEST(Message_mgr, an_expiring_message_may_add_another) {
  Message_mgr mgr;
  Message message = message_of(U"first", 0);
  // This calls move from inside update, so the list grows while an expired message is being
  // removed, and the new one must survive that.
  message.on_expiry = [&] { mgr.move(message_of(U"second")); };
  mgr.move(std::move(message));
  mgr.update(0.1);
  EXPECT_EQ(texts_of(mgr), std::vector<utf32>{U"second"});
}

TEST(Message_mgr, logs_a_copy_with_the_extra_text_after_a_space) {
  Message_mgr mgr;
  const Log_capture log;
  mgr.move(message_of(U"plain"));
  Message live = message_of(U"count:");
  live.extra_text = [] { return U"7"; };
  mgr.move(std::move(live));
  Message red = message_of(U"red");
  red.color = 240;
  mgr.move(std::move(red));
  // The separating space is logged even without extra text, and the complaint about the colour
  // does not keep the red message out of the list.
  EXPECT_EQ(log.count("[MSG] plain \n"), 1);
  EXPECT_EQ(log.count("[MSG] count: 7\n"), 1);
  EXPECT_EQ(log.count("Message_mgr: need impl for other colors"), 1);
  EXPECT_EQ(mgr.messages().size(), 3u);
}

// A 10 MB printed line was once copied and measured on every frame: a text keeps no more than a
// canvas can show, line by line.
TEST(Message_mgr, keeps_of_a_text_what_a_canvas_can_show) {
  const std::size_t line = Message_mgr::max_line_length;
  const utf32 many_lines = [] {
    utf32 text;
    for (int i = 0; i < 55; ++i)
      text += U"* command - what it does\n";
    return text;
  }();
  // A long line is cut on its own and the text goes on after its newline, so the b behind the long
  // y line survives. The 55 lines make 55 * 25 = 1375 characters and must fit whole. Newlines
  // alone never reach the line limit, so the last case is cut by the limit on the whole text.
  const std::pair<utf32, utf32> cases[]{
      {utf32(10'000'000, U'x'), utf32(line, U'x')},
      {utf32(line, U'x'), utf32(line, U'x')},
      {U"a\n" + utf32(line + 1, U'y') + U"\nb", U"a\n" + utf32(line, U'y') + U"\nb"},
      {many_lines, many_lines},
      {utf32(Message_mgr::max_text_length * 2, U'\n'), utf32(Message_mgr::max_text_length, U'\n')},
  };
  for (const auto& [text, kept] : cases) {
    Message_mgr mgr;
    mgr.move(message_of(text));
    EXPECT_EQ(mgr.messages().at(0).text, kept) << text.size();
  }
}

struct Message_draw_test : testing::Test {
  Game_dir dir;
  Message_mgr mgr;
  Image frame{512, 384, Pal8::black};

  Message_draw_test() {
    dir.open_built_assets();
    load_fonts();
  }

  void add(cr<utf32> text, std::uint32_t blink_period = 0) {
    Message message = message_of(text);
    message.bf = blend_past;
    message.blink_period = blink_period;
    mgr.move(std::move(message));
  }

  // The frame with the lines drawn where a block of all of them would put them.
  Image expected(cr<std::vector<utf32>> block, cr<std::vector<bool>> shown) const {
    utf32 text;
    for (cr<utf32> line : block)
      text += line + U'\n';
    // Hidden lines are measured too, so a blinking line leaves a gap and the others keep their
    // places.
    const Veci size = graphic::font->text_size(text);
    Image image(frame.w, frame.h, Pal8::black);
    double y = frame.h / 2.0 - size.y / 2.0;
    for (std::size_t i = 0; i < block.size(); ++i, y += 16)
      if (shown[i])
        graphic::font->draw(image,
                            {static_cast<int>(frame.w / 2.0 - size.x / 2.0), static_cast<int>(y)},
                            block[i], blend_past);
    return image;
  }
};

TEST_F(Message_draw_test, nothing_is_drawn_without_messages) {
  mgr.draw(frame);
  EXPECT_THAT(frame.pixels, testing::Each(Pal8(Pal8::black)));
}

TEST_F(Message_draw_test, the_block_is_centred_and_every_line_starts_at_its_left) {
  add(U"first line");
  add(U"2nd");
  mgr.draw(frame);
  EXPECT_EQ(frame.pixels, expected({U"first line", U"2nd"}, {true, true}).pixels);
}

TEST_F(Message_draw_test, blinking_messages_show_in_the_later_half_of_their_period) {
  add(U"steady");
  add(U"odd frames", 2);
  add(U"never", 1);
  // Frame 7 falls in the later half of a period of 2, frame 8 in the earlier. A period of 1 has no
  // later half, so its message stays hidden, while 0 means no blinking.
  for (const std::uint32_t frame_count : {7u, 8u}) {
    graphic::frame_count = frame_count;
    frame.fill(Pal8::black);
    mgr.draw(frame);
    const bool odd = frame_count % 2 == 1;
    EXPECT_EQ(frame.pixels,
              expected({U"steady", U"odd frames", U"never"}, {true, odd, false}).pixels)
        << frame_count;
  }
}

TEST_F(Message_draw_test, the_extra_text_is_made_at_every_draw) {
  int draws = 0;
  Message live = message_of(U"n=");
  live.bf = blend_past;
  live.extra_text = [&] { return to_utf32(std::to_string(++draws)); };
  mgr.move(std::move(live));
  mgr.draw(frame);
  frame.fill(Pal8::black);
  mgr.draw(frame);
  // The first draw took 2, so this one shows 3. A draw that called extra_text twice, say once to
  // measure, would break the count.
  EXPECT_EQ(frame.pixels, expected({U"n=3"}, {true}).pixels); // one call logged the move
}

} // namespace
