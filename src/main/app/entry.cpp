/*
 * Runs the game and turns whatever exception escapes it into a report and exit code 1.
 */
#include "main/app/entry.hpp"

#include <new>

#include "main/app/game-app.hpp"
#include "main/app/process-error.hpp"
#include "util/error.hpp"

int run_game(int argc, char** argv) {
  try {
    // Lives inside the try block, so a constructed app is destroyed before a handler reports.
    Game_app app(argc, argv);
    app.run();
    return 0;
  } catch (const ryx::Error& error) {
    process_error(error.what());
  } catch (const std::bad_alloc&) {
    process_error("Need more RAM");
  } catch (const std::exception& error) {
    process_error(Str("STD Error: ") + error.what());
  } catch (...) {
    process_error("Unknown error");
  }
  return 1;
}
