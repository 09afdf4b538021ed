/*
 * Builds a path from the configured folder and a time-stamped name, makes the folder, tests that
 * the file can be written and only then saves the canvas. An exception from any of these steps
 * ends in the log.
 */
#include "port/host/screenshot.hpp"

#include <nlohmann/json.hpp>

#include "engine/config-document.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/paths.hpp"
#include "game/util/own-files.hpp"
#include "port/os/calendar.hpp"
#include "util/file/path.hpp"
#include "util/log.hpp"
#include "util/math/random.hpp"

namespace {

Str screenshot_dir() {
  Str dir = ryx::path::screenshots;
  // The test comes first because at() throws for a missing key; without a "path" section the
  // built-in folder stays.
  if (ryx::config.contains("path"))
    dir = ryx::config.at("path").value("screenshots", dir);
  return launch_dir + dir + '/';
}

} // namespace

Str screenshot_file_name() {
  return os::format_local_time("%d-%m-%Y %H-%M-%S") + '-' + std::to_string(rndu_fast() % 100'001) +
         ".png";
}

void save_screenshot() {
  if (!graphic::canvas) {
    ryx::log_error()
        << "не удалось сохранить скриншот, так как graphic::canvas ещё не инициализирован";
    return;
  }
  try {
    const Str dir = screenshot_dir();
    make_dir_if_not_exists(dir);
    const Str path = dir + screenshot_file_name();
    check_writable(path);
    save(*graphic::canvas, path);
  } catch (const std::exception& error) {
    ryx::log_error() << "не удалось сохранить скриншот: " << error.what();
  }
}
