// The configured effect list in the running game.
#include <nlohmann/json.hpp>

#include "engine/graphic/epge/epge-list.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "main/game-run.hpp"
#include "support/log-capture.hpp"
#include "util/file/json-file.hpp"

namespace {

using Effect_list_run = Game_run_test;

// The list is numbered by hand in the saved format: with 20 ids the keys run from EPGE_0 to
// EPGE_19.
TEST_F(Effect_list_run, every_registered_effect_loads_runs_and_is_saved_again) {
  const Strs ids = epge_ids();
  ASSERT_EQ(ids.size(), 20u);
  json list = {{"epge_count", ids.size()}};
  for (std::size_t i = 0; i < ids.size(); ++i)
    list["EPGE_" + std::to_string(i)] = {{"name", ids[i]}};
  write_config(json{{"first_start", false}, {"graphic", {{"epge", list}}}}.dump());

  // Capturing begins before start(), so complaints made while the effects load are caught too.
  const Log_capture log;
  start();
  run_ticks(120);
  // The file is read back only after the app is gone, so the shutdown has had its chance to write
  // it.
  app.reset();
  EXPECT_THAT(log.text(), Not(HasSubstr("не удалось загрузить EPGE эффект")));
  EXPECT_THAT(log.text(), Not(HasSubstr("Несовпадение параметра")));

  json saved;
  load(saved, dir.path("build/configs/config.json"), false);
  const json& stored = saved.at("graphic").at("epge");
  EXPECT_EQ(stored.at("epge_count"), ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const json& entry = stored.at("EPGE_" + std::to_string(i));
    EXPECT_EQ(entry.at("name"), ids[i]);
    // The entries written above hold a name alone, so a parameter count can only come from the
    // save.
    EXPECT_GT(entry.at("param_count"), 0) << ids[i];
  }
}

} // namespace
