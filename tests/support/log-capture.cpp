/*
 * Takes the place of the stream buffers of std::cout and std::cerr, gathering both into one string
 * under a mutex.
 */
#include "support/log-capture.hpp"

#include <iostream>

// `_old_switches` is copied by its member initialiser, before the body turns debug on.
Log_capture::Log_capture() : _old_out(std::cout.rdbuf(this)), _old_err(std::cerr.rdbuf(this)) {
  ryx::log_switches.debug = true;
}

Log_capture::~Log_capture() {
  ryx::log_switches = _old_switches;
  // The streams must let go of this buffer before it is destroyed.
  std::cout.rdbuf(_old_out);
  std::cerr.rdbuf(_old_err);
}

Str Log_capture::text() const {
  const std::lock_guard lock(_mutex);
  return _text;
}

int Log_capture::count(cr<Str> part) const { return count_occurrences(text(), part); }

void Log_capture::clear() {
  const std::lock_guard lock(_mutex);
  _text.clear();
}

std::streamsize Log_capture::xsputn(const char* data, std::streamsize size) {
  const std::lock_guard lock(_mutex);
  _text.append(data, size);
  return size;
}

// With no put area set, single characters arrive here; xsputn() does the locking.
Log_capture::int_type Log_capture::overflow(int_type character) {
  const char byte = traits_type::to_char_type(character);
  xsputn(&byte, 1);
  return character;
}

// Matches do not overlap: "aa" occurs twice in "aaaa".
int count_occurrences(cr<Str> text, cr<Str> part) {
  int count = 0;
  for (auto at = text.find(part); at != Str::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}
