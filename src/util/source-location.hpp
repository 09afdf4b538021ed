// The place in the source that log lines and errors name: std::source_location where the library
// has it, else (clang before 15 with libstdc++) a stand-in made from the same compiler builtins.
#pragma once

#include <cstdint>
#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace ryx {

#if defined(__cpp_lib_source_location)
using Source_location = std::source_location;
#else
class Source_location {
public:
  static constexpr Source_location current(
      const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
      std::uint_least32_t line = __builtin_LINE(),
      std::uint_least32_t column = __builtin_COLUMN()) noexcept {
    Source_location where;
    where._file = file;
    where._function = function;
    where._line = line;
    where._column = column;
    return where;
  }

  constexpr const char* file_name() const noexcept { return _file; }
  constexpr const char* function_name() const noexcept { return _function; }
  constexpr std::uint_least32_t line() const noexcept { return _line; }
  constexpr std::uint_least32_t column() const noexcept { return _column; }

private:
  const char* _file = "";
  const char* _function = "";
  std::uint_least32_t _line = 0;
  std::uint_least32_t _column = 0;
};
#endif

} // namespace ryx
