// The configuration file: a load either applies it, with every setting within what the game can
// use and saved back, or fails and leaves the file as it was.
#include "game/util/config.hpp"
#include "engine/frame-rate.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/epge/epge-list.hpp"
#include "engine/paths.hpp"
#include "support/fuzz-env.hpp"
#include "util/file/file-reader.hpp"
#include "util/log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  const Bytes text(data, data + size);
  const Str path = launch_dir + ryx::path::config_file;
  write_scratch("build/configs/config.json", text);
  bool loaded = false;
  refused_or_done([&] {
    load_config();
    loaded = true;
  });
  ryx::log_switches = {false, false, false, false, false};
  refused_or_done([] { save_config(); });
  if (!loaded && mem_from_file(path) != text)
    finding("a configuration that did not load was changed");
  if (loaded && !graphic::canvas_size_fits(graphic::width, graphic::height))
    finding("a canvas size that no canvas can have was loaded");
  if (loaded && (graphic::frame_skip < 0 || graphic::frame_skip > graphic::max_frame_skip))
    finding("a frame skip that the menu cannot give was loaded");
  if (epge_list.size() > max_epge_count)
    finding("an effect list longer than the longest was loaded");
  graphic::width = 512;
  graphic::height = 384;
  return 0;
}
