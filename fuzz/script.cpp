// Script files and the console lines in them, the stats command among them: whatever a script
// holds, it is read within the caps and its lines run without touching a file of the game (the
// archive, the settings, the script itself). The lines run from the scratch folder, so the files
// that stats writes stay there; the command that aborts the process is left out.
#include <filesystem>

#include "engine/paths.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/window/hooks.hpp"
#include "game/util/cmd/cmd.hpp"
#include "game/util/cmd/state-saver.hpp"
#include "game/util/scene-mgr.hpp"
#include "support/fuzz-env.hpp"
#include "util/cleanup-guard.hpp"
#include "util/file/file-reader.hpp"
#include "util/log.hpp"

namespace {

const Bytes archive{'z', 'i', 'p'};
const Bytes settings{'{', '}', '\n'};

// The processor less the command that aborts; aliases that the lines make join it after the rest.
Cmd& console() {
  static Cmd& cmd = []() -> Cmd& {
    Cmd& processor = ryx::cmd();
    std::erase_if(processor.commands,
                  [](cr<Unique<Cmd::Command>> command) { return command->name() == "abort"; });
    ryx::soft_exit = [] {};
    write_scratch("build/resources.zip", archive);
    write_scratch("build/configs/config.json", settings);
    return processor;
  }();
  return cmd;
}

bool unchanged(cr<Str> name, cr<Bytes> bytes) { return mem_from_file(scratch_path(name)) == bytes; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  Cmd& cmd = console();
  static const std::size_t commands = cmd.commands.size();
  const Bytes script(data, data + size);
  write_scratch("build/script.txt", script);
  {
    const Str old_directory = std::filesystem::current_path();
    const Cleanup_guard in_scratch([] { std::filesystem::current_path(scratch_path("build")); },
                                   [&] { std::filesystem::current_path(old_directory); });
    cmd.exec("script_instant " + scratch_path("build/script.txt"));
    for (int step = 0; step < 3; ++step) // the scripts that the lines start
      ryx::task_mgr.update(1.0 / 240);
    ryx::task_mgr.clear();
    ryx::scene_mgr.clear();
    ryx::state_saver.reset();
    cmd.commands.resize(commands);
    ryx::log_switches = {false, false, false, false, false}; // a config_reload turns them on
  }
  if (!unchanged("build/resources.zip", archive) ||
      !unchanged("build/configs/config.json", settings) || !unchanged("build/script.txt", script))
    finding("a script line wrote into a file of the game");
  return 0;
}
