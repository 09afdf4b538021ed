// The log: four levels, written to the console and the log file.
// One statement is one line, from any thread: ryx::log_info() << "loaded " << count;
#pragma once

#include <optional>
#include <sstream>

#include "util/source-location.hpp"
#include "util/types.hpp"

namespace ryx {

enum class Log_level { info, warning, debug, error };

// Which outputs and levels are on. Set on the main thread.
struct Log_switches {
  bool terminal = true;
  bool info = true;
  bool warning = true;
  bool error = true;
  bool debug = false;
};
inline constinit Log_switches log_switches;

// Collects one line and writes it when destroyed. A disabled level formats nothing.
class Log_stream : Non_copyable {
public:
  Log_stream(Log_level level, Source_location where);
  ~Log_stream();

  template <class T>
  Log_stream& operator<<(const T& value) {
    if (_line)
      *_line << value;
    return *this;
  }

private:
  Log_level _level;
  std::optional<std::ostringstream> _line;
};

Log_stream log_info(Source_location where = Source_location::current());
Log_stream log_warning(Source_location where = Source_location::current());
Log_stream log_debug(Source_location where = Source_location::current());
Log_stream log_error(Source_location where = Source_location::current());

// Opens the log file for appending and writes the start banner.
void reopen_log_file(cr<Str> name);

// Writes the stop line and closes the log file; runs by itself when the process exits.
void stop_logging();

} // namespace ryx
