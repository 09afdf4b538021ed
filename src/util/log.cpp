/*
 * Formats each log statement in a temporary stream object and, when that dies, passes the finished
 * line to a single Logger that sends it to the console and the log file. The level picks a table
 * row with the prefix, the colour and the switch, which is read once, when the stream is made. The
 * Logger's mutex covers both outputs, so lines from several threads don't mix. Reopening closes
 * the current file without a stop line, then appends to the new one.
 */
#include "util/log.hpp"

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>

#include "port/os/calendar.hpp"
#include "port/os/console.hpp"
#include "util/error.hpp"
#include "util/file/path.hpp"
#include "util/text.hpp"

namespace ryx {
namespace {

struct Level_style {
  Cstr prefix;
  os::Console_color color;
  bool Log_switches::*enabled;
};

// Indexed by the enum's value, so the rows must keep the order of Log_level; Log_switches declares
// error and debug the other way round.
cr<Level_style> style_of(Log_level level) {
  static constexpr std::array<Level_style, 4> styles{{
      {"Info    | ", os::Console_color::grey, &Log_switches::info},
      {"Warning | ", os::Console_color::yellow, &Log_switches::warning},
      {"Debug   | ", os::Console_color::blue, &Log_switches::debug},
      {"Error   | ", os::Console_color::red, &Log_switches::error},
  }};
  return styles[static_cast<std::size_t>(level)];
}

Str time_stamp() { return os::format_utc_time("%H:%M %d.%m.%Y"); }

void write_to_console(Log_level level, cr<Str> line) {
  const bool is_error = level == Log_level::error;
  std::ostream& stream = is_error ? std::cerr : std::cout;
  // Colour codes go to a terminal only, which keeps redirected output plain text.
  if (os::is_terminal(is_error ? os::Console_stream::err : os::Console_stream::out))
    stream << os::color_escape(style_of(level).color) << line
           << os::color_escape(os::Console_color::grey);
  else
    stream << line;
  stream.flush();
}

class Logger {
public:
  ~Logger() { stop(); }

  void write(Log_level level, cr<Str> line) {
    const std::lock_guard lock(_mutex);
    if (log_switches.terminal)
      write_to_console(level, line);
    // Flushed line by line, so what was logged just before a crash is already out of the process.
    if (_file.is_open())
      _file << line << std::flush;
  }

  void close() {
    const std::lock_guard lock(_mutex);
    _file.close();
  }

  // Needs a closed file: opening an open ofstream fails. A successful open also clears the fail
  // bit that close() sets when no file was open.
  bool start(cr<std::filesystem::path> path) {
    const std::lock_guard lock(_mutex);
    _file.open(path, std::ios::app);
    _file << "\n::::::::: start logging at " << time_stamp() << " :::::::::\n" << std::flush;
    return _file.good();
  }

  void stop() {
    const std::lock_guard lock(_mutex);
    // Makes a second stop do nothing, as when the destructor runs after stop_logging().
    if (!_file.is_open())
      return;
    _file << "stop logging at " << time_stamp() << '\n';
    _file.close();
  }

private:
  // Keeps std::cout and std::cerr constructed for as long as the logger lives, however early it is
  // made.
  std::ios_base::Init _standard_streams;
  std::mutex _mutex;
  std::ofstream _file;
};

// Made before and destroyed after the other globals, so their constructors and destructors can log.
[[gnu::init_priority(102)]] Logger logger;

} // namespace

Log_stream::Log_stream(Log_level level, Source_location where) : _level(level) {
  cr<Level_style> style = style_of(level);
  if (log_switches.*style.enabled)
    _line.emplace() << style.prefix << where.file_name() << ':' << where.line() << ": ";
}

// The newline joins the text before the single locked write, so a statement never comes out in
// pieces.
Log_stream::~Log_stream() {
  if (_line)
    logger.write(_level, _line->str() + '\n');
}

Log_stream log_info(Source_location where) { return {Log_level::info, where}; }
Log_stream log_warning(Source_location where) { return {Log_level::warning, where}; }
Log_stream log_debug(Source_location where) { return {Log_level::debug, where}; }
Log_stream log_error(Source_location where) { return {Log_level::error, where}; }

void reopen_log_file(cr<Str> name) {
  // Checked before the close and outside the try: an empty name reaches the caller as an exception
  // and leaves the current file open.
  if (name.empty())
    throw Error("log file name is empty");
  logger.close();
  try {
    const auto path =
        std::filesystem::weakly_canonical(std::filesystem::absolute(with_forward_slashes(name)));
    // Logged after start() has returned and released the mutex; the same line inside start() would
    // lock it twice.
    if (logger.start(path))
      log_info() << "log file opened at " << in_quotes(path.string());
  } catch (const std::exception&) {
    std::cerr << "[Error] log file not created at " << in_quotes(name) << '\n';
  }
}

void stop_logging() { logger.stop(); }

} // namespace ryx
