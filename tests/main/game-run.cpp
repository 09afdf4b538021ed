/*
 * Builds the scratch installation and drives the game in it. The constructor prepares archive,
 * lock directory, launch directory and configuration, all of which must be in place before start()
 * creates the app. run_ticks() needs that app: it adds a counting task and enters the loop, which
 * the task ends.
 */
#include "main/game-run.hpp"

#include <cstdlib>
#include <filesystem>

#include "devkit/zip-writer.hpp"

#include "engine/task/task-mgr.hpp"
#include "engine/window/hooks.hpp"
#include "game/util/scene-mgr.hpp"
#include "port/host/host.hpp"
#include "port/os/executable.hpp"
#include "util/file/archive.hpp"

namespace {

char program_name[] = "ryx";
char* test_argv[] = {program_name, nullptr};

class Tick_counter : public Task {
public:
  Tick_counter(int ticks, std::function<void(int)> each_tick)
      : ticks(ticks), each_tick(std::move(each_tick)) {}

  void update(Delta_time) override {
    ++tick;
    if (each_tick)
      each_tick(tick);
    // Equality asks for the exit once, at the requested tick; the count begins at 1, so a request
    // for 0 ticks would never match.
    if (tick == ticks)
      ryx::soft_exit();
  }

private:
  int ticks;
  int tick = 0;
  std::function<void(int)> each_tick;
};

} // namespace

Game_run_test::Game_run_test() {
  dir.link_built_archive();
  setenv("XDG_RUNTIME_DIR", runtime_dir.path().c_str(), 1);
  // Paths relative to build/bin/ resolve inside the scratch installation: "../resources.zip" is
  // build/resources.zip.
  ryx::find_launch_dir = [this] { return dir.path("build/bin/"); };
  write_config(R"({"first_start": false})");
}

void Game_run_test::write_config(cr<Str> json_text) const {
  dir.write("build/configs/config.json", json_text);
}

void Game_run_test::write_archive_without_sounds() const {
  const Archive built(os::executable_dir() + "../resources.zip");
  std::vector<File> files;
  for (cr<Str> name : built.get_all_names(false))
    if (name.find("audio/") == Str::npos)
      files.push_back(built.get_file(name));
  // The old name is removed first so that the write makes a new file and can't reach the built
  // archive through a link.
  std::filesystem::remove(dir.path("build/resources.zip"));
  write_zip(dir.path("build/resources.zip"), files);
}

void Game_run_test::start() { app = std::make_unique<Game_app>(1, test_argv); }

void Game_run_test::run_ticks(int ticks, cr<std::function<void(int)>> each_tick) {
  ryx::task_mgr.add(std::make_shared<Tick_counter>(ticks, each_tick));
  app->run();
}

Strs Game_run_test::scene_names() {
  Strs names;
  for (cr<Shared<Scene>> scene : ryx::scene_mgr.scenes())
    names.push_back(scene->name());
  return names;
}
