// Collects what the log writes to the console, debug lines included, while the object lives.
#pragma once

#include <mutex>
#include <streambuf>

#include "util/log.hpp"

class Log_capture : Non_copyable, std::streambuf {
public:
  Log_capture();
  ~Log_capture() override;

  // Standard output and standard error together, in the order written.
  Str text() const;
  int count(cr<Str> part) const;
  void clear();

private:
  mutable std::mutex _mutex; // other threads may be logging
  Str _text;
  ryx::Log_switches _old_switches = ryx::log_switches;
  std::streambuf* _old_out;
  std::streambuf* _old_err;

  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int_type overflow(int_type character) override;
};

int count_occurrences(cr<Str> text, cr<Str> part);
