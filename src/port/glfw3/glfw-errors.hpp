// Errors that GLFW reports, and errors raised inside the game's GLFW callbacks, must not unwind
// through GLFW's C code: they are kept here and raised once the GLFW call has returned.
#pragma once

#include <exception>
#include <type_traits>

#include "util/types.hpp"

namespace port {

void keep_error(std::exception_ptr error, bool from_glfw);

// Raises the first kept error and forgets the others. Before the first GLFW error of the run is
// raised, the monitor gets its linear gamma back.
void raise_kept_error();

// Forgets the kept errors and that gamma was given back, as at start-up; for tests that share a
// process.
void forget_glfw_errors();

// Marks where the errors of one call begin.
std::size_t kept_error_count();
// Forgets the errors kept since the mark, logging each as a warning about `what`.
void drop_errors_since(std::size_t mark, cr<Str> what);

// Runs a GLFW call that only sets or reads an optional property of the display, which may be
// missing (a virtual display has no gamma ramp): its errors are warnings.
template <class Call>
decltype(auto) optional_glfw_call(cr<Str> what, Call&& call) {
  const std::size_t mark = kept_error_count();
  if constexpr (std::is_void_v<std::invoke_result_t<Call>>) {
    call();
    drop_errors_since(mark, what);
  } else {
    auto result = call();
    drop_errors_since(mark, what);
    return result;
  }
}

// Runs the body of a GLFW callback, keeping what it throws.
template <class Body>
void guarded(Body&& body) noexcept {
  try {
    body();
  } catch (...) {
    keep_error(std::current_exception(), false);
  }
}

} // namespace port
