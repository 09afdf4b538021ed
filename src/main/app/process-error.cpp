/*
 * Writes to the error stream first and flushes it, then logs the same text.
 */
#include "main/app/process-error.hpp"

#include <iostream>

#include "util/log.hpp"

void process_error(cr<Str> text) {
  std::cerr << text << std::endl;
  ryx::log_error() << text;
}
