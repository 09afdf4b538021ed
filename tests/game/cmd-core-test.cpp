/*
 * Checks the console commands that change engine settings: frame limit, rendering, tick rate,
 * random seed, debug views, tasks and config. The tests run a line, then compare both the answer
 * on the screen and the global variable behind it. Several set that variable to the opposite value
 * first, so that a command which does nothing cannot pass.
 */
#include "engine/frame-rate.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/timing.hpp"
#include "engine/window/window-settings.hpp"
#include "game/console-fixture.hpp"
#include "game/util/debug-switches.hpp"
#include "game/util/message.hpp"
#include "support/game-dir.hpp"
#include "util/math/random.hpp"

namespace {

using Cmd_core = Console_test;

TEST_F(Cmd_core, fps_sets_or_lifts_the_limit_and_prints_the_rate) {
  const std::tuple<Str, Str, bool, int> cases[]{
      {"fps 0", "лимит FPS выключен", true, 100},
      {"fps -5", "лимит FPS выключен", true, 100},
      {"fps abc", "лимит FPS выключен", true, 100},
      {"fps 144 x", "лимит FPS = 144", false, 144},
  };
  for (const auto& [line, shown, unlimited, limit] : cases) {
    graphic::vsync = true;
    // Starts opposite to the expected value. The target of 100 must survive the three lines that
    // lift the limit, as only a positive number replaces it.
    graphic::disable_frame_limit = !unlimited;
    graphic::target_fps = 100;
    EXPECT_THAT(run(line), ElementsAre(shown)) << line;
    EXPECT_EQ(graphic::disable_frame_limit, unlimited) << line;
    EXPECT_EQ(graphic::target_fps, limit) << line;
    EXPECT_FALSE(graphic::vsync) << line;
  }
  graphic::cur_fps = 59.5;
  EXPECT_THAT(run("fps"), ElementsAre("FPS: 59.5"));
  graphic::cur_fps = 60;
  EXPECT_THAT(run("fps"), ElementsAre("FPS: 60"));
}

TEST_F(Cmd_core, render_reads_a_number) {
  // A word without a number reads as 0 and so switches off.
  EXPECT_THAT(run("render abc"), ElementsAre("рендер выключен"));
  EXPECT_FALSE(graphic::enable_render);
  EXPECT_THAT(run("render 2"), ElementsAre("рендер включён"));
  EXPECT_TRUE(graphic::enable_render);
  EXPECT_THAT(run("render").at(0), EndsWith(": у команды render не задан параметр"));
  EXPECT_TRUE(graphic::enable_render);
}

TEST_F(Cmd_core, tickrate_sets_the_update_rate_within_its_bounds) {
  EXPECT_THAT(run("tickrate 120"), ElementsAre("тикрейт игры = 120"));
  EXPECT_EQ(ryx::target_ups, 120);
  EXPECT_EQ(ryx::target_tick_time, 1.0 / 120);
  EXPECT_THAT(run("tickrate 1000"), ElementsAre("тикрейт игры = 1000"));
  // Back to a known rate, so the loop can tell that a refused word changes neither the rate nor
  // the tick time.
  run("tickrate 120");
  // Just outside both bounds, no number at all, and a value too big for 32 bits, which must be
  // refused and not wrap into the range.
  for (const Str word : {"0", "-1", "abc", "1001", "99999999999"}) {
    EXPECT_THAT(run("tickrate " + word).at(0), EndsWith(": тикрейт должен быть от 1 до 1000"))
        << word;
    EXPECT_EQ(ryx::target_ups, 120);
    EXPECT_EQ(ryx::target_tick_time, 1.0 / 120);
  }
  EXPECT_THAT(run("tickrate").at(0), EndsWith(": не указано количество UPS в команде"));
}

TEST_F(Cmd_core, seed_prints_the_number_read) {
  EXPECT_THAT(run("seed 0"), ElementsAre("новый сид рандома = 0"));
  // Zero is not kept as a seed: 97997 takes its place, though the answer still shows the 0 that
  // was typed. The largest 32-bit value is kept as it is.
  EXPECT_EQ(get_rnd_seed(), 97997u);
  EXPECT_THAT(run("seed 4294967295"), ElementsAre("новый сид рандома = 4294967295"));
  EXPECT_EQ(get_rnd_seed(), 4294967295u);
  EXPECT_THAT(run("seed 12abc"), ElementsAre("новый сид рандома = 12"));
  EXPECT_THAT(run("seed").at(0), EndsWith(": в команде seed не задан параметр"));
  // The seed line without a number failed before touching the generator, so the 12 read from 12abc
  // is still there.
  EXPECT_EQ(get_rnd_seed(), 12u);
}

TEST_F(Cmd_core, only_the_word_0_switches_a_view_off) {
  // Compared as text, unlike the number that render reads: 00 and even off switch the view on.
  const std::tuple<Str, bool> cases[]{{"0", false}, {"00", true}, {"off", true}, {"1", true}};
  for (const auto& [word, on] : cases) {
    const Str state = on ? "включён" : "выключен";
    EXPECT_THAT(run("hitboxes " + word), ElementsAre("режим показа хитбоксов " + state));
    EXPECT_EQ(graphic::draw_hitboxes, on) << word;
    EXPECT_THAT(run("grids " + word), ElementsAre("режим показа сетки " + state));
    EXPECT_EQ(graphic::draw_grids, on) << word;
  }
  EXPECT_THAT(run("hitboxes").at(0), EndsWith(": в команде мало аргументов"));
  EXPECT_THAT(run("grids").at(0), EndsWith(": в команде мало аргументов"));
}

TEST_F(Cmd_core, clear_does_what_cls_does) {
  cmd.exec("print a");
  cmd.exec("clear");
  EXPECT_THAT(screen(), IsEmpty());
  // Even without a message manager exec must not let an exception out. The console log is off to
  // keep a report of it out of the test's output.
  ryx::message_mgr.reset();
  cmd.log_console = false;
  EXPECT_NO_THROW(cmd.exec("clear"));
}

TEST_F(Cmd_core, clear_tasks_drops_every_task_unrun) {
  // With a delay of 0 the print has nothing left to wait for, so an empty step() means the task
  // was dropped and is not merely pending.
  run("timed 0 print never");
  EXPECT_THAT(run("clear_tasks"), ElementsAre("все задачи удалены"));
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_EQ(ryx::task_mgr.size(), 0u);
}

TEST_F(Cmd_core, config_reload_applies_the_file_again) {
  const Game_dir dir;
  dir.write("build/configs/config.json", R"({"graphic": {"show_fps": true}})");
  // Cleared before each reload: true can then come only from the file, and after the broken file
  // false shows that the failed load left the setting alone.
  graphic::show_fps = false;
  EXPECT_THAT(run("config_reload"), ElementsAre("конфиг перезагружен"));
  EXPECT_TRUE(graphic::show_fps);

  dir.write("build/configs/config.json", "{");
  graphic::show_fps = false;
  const Strs report = run("config_reload");
  ASSERT_EQ(report.size(), 1u);
  EXPECT_THAT(report[0], HasSubstr("config.json"));
  EXPECT_FALSE(graphic::show_fps);
}

// EXPECT_DEATH runs the statement in a child process, so the abort ends that child and the test
// run goes on.
TEST(Cmd_core_death, abort_ends_the_process_at_once) { EXPECT_DEATH(ryx::cmd().exec("abort"), ""); }

} // namespace
