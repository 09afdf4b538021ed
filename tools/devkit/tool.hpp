// The frame of a command-line tool: arguments, failure reporting and output files.
#pragma once

#include <charconv>
#include <functional>
#include <span>

#include "engine/graphic/image/bitmap.hpp"
#include "util/error.hpp"
#include "util/text.hpp"

// Runs `body` with the arguments, or prints the usage when there are fewer than `min_args`.
// Returns the exit status: 1 after an exception, whose text goes to stderr.
int run_tool(int argc, char** argv, Cstr usage, std::size_t min_args,
             cr<std::function<void(cr<Strs> args)>> body);

// The same for an asset generator: `body` gets the root of its resource tree with a trailing "/".
int run_generator(int argc, char** argv, cr<std::function<void(cr<Str> root)>> body);

// The whole argument as a number, or a ryx::Error that names the argument (`what`).
template <class T>
T number_arg(cr<Str> text, Cstr what) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size())
    throw ryx::Error(Str(what) + " " + in_quotes(text) + " is no number in range");
  return number;
}

// These create the folders on the way.
void write_file(cr<Str> path, std::span<const std::uint8_t> bytes);
void write_text(cr<Str> path, cr<Str> text);
void write_png(cr<Str> path, cr<Bitmap> bitmap);
