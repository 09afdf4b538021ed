/*
 * Keeps errors in a short list until code outside GLFW can raise or log them. Raising takes the
 * first and forgets the rest, while dropping removes only those after a mark.
 */
#include "port/glfw3/glfw-errors.hpp"

#include <utility>

#include "port/glfw3/port-glfw.hpp"
#include "util/log.hpp"

namespace port {
namespace {

struct Kept {
  std::exception_ptr error;
  bool from_glfw = false;
};

constexpr std::size_t max_kept = 16; // enough to tell what happened in one call
std::vector<Kept> kept;
bool gamma_restored = false;

Str text_of(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& raised) {
    return raised.what();
  } catch (...) {
    return "unknown error";
  }
}

} // namespace

void keep_error(std::exception_ptr error, bool from_glfw) {
  // Once the list is full, later errors are lost; the first, which is the one raised, stays.
  if (kept.size() < max_kept)
    kept.push_back({std::move(error), from_glfw});
}

void raise_kept_error() {
  if (kept.empty())
    return;
  // Copied because clear() destroys the stored entry.
  const Kept first = kept.front();
  kept.clear();
  Port_glfw* host = Port_glfw::instance.load();
  // The flag is set only when a GLFW error meets an existing host, so other errors do not use up
  // the single gamma reset.
  if (first.from_glfw && host && !std::exchange(gamma_restored, true))
    host->_set_gamma(1.0);
  std::rethrow_exception(first.error);
}

void forget_glfw_errors() {
  kept.clear();
  gamma_restored = false;
}

std::size_t kept_error_count() { return kept.size(); }

void drop_errors_since(std::size_t mark, cr<Str> what) {
  for (std::size_t i = mark; i < kept.size(); ++i)
    ryx::log_warning() << what << ": " << text_of(kept[i].error);
  // The minimum keeps resize from adding blank entries if the list was cleared after the mark was
  // taken.
  kept.resize(std::min(mark, kept.size()));
}

} // namespace port
