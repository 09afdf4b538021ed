// Command-line options: the input's lines are the arguments. The options that print and end the
// process are left out.
#include <sstream>

#include "engine/task/task-mgr.hpp"
#include "engine/window/command-line.hpp"
#include "support/fuzz-env.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  Strs args;
  std::istringstream lines(Str(reinterpret_cast<const char*>(data), size));
  for (Str line; std::getline(lines, line);)
    args.push_back(line);
  Launch_options target;
  Options options = make_options(target);
  std::erase_if(options, [](cr<Option> option) {
    return std::ranges::find(option.names, "-h") != option.names.end() ||
           std::ranges::find(option.names, "-v") != option.names.end();
  });
  refused_or_done([&] { run_options(options, args); });
  ryx::task_mgr.clear();
  return 0;
}
