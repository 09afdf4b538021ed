/*
 * Runs a tool's body between argument checks and error reporting, and writes its output files. The
 * text and PNG writers both end in write_file.
 */
#include "devkit/tool.hpp"

#include <filesystem>
#include <iostream>

#include "util/error.hpp"
#include "util/file/file-writer.hpp"
#include "util/text.hpp"

int run_tool(int argc, char** argv, Cstr usage, std::size_t min_args,
             cr<std::function<void(cr<Strs> args)>> body) {
  const Str name = std::filesystem::path(argv[0]).filename();
  const Strs args(argv + 1, argv + argc);
  if (args.size() < min_args) {
    std::cerr << "usage: " << name << ' ' << usage << '\n';
    // Status 2 tells wrong usage from a failed run, which gives 1.
    return 2;
  }
  try {
    body(args);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << name << " failed: " << error.what() << '\n';
    return 1;
  }
}

int run_generator(int argc, char** argv, cr<std::function<void(cr<Str> root)>> body) {
  // The slash lets the body append relative paths directly.
  return run_tool(argc, argv, "OUTPUT_DIR", 1, [&](cr<Strs> args) { body(args[0] + '/'); });
}

void write_file(cr<Str> path, std::span<const std::uint8_t> bytes) {
  // A bare name such as "a.png" has no parent folder until it is made absolute.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  File_writer(path).write(bytes.data(), bytes.size());
}

void write_text(cr<Str> path, cr<Str> text) { write_file(path, Bytes(text.begin(), text.end())); }

void write_png(cr<Str> path, cr<Bitmap> bitmap) {
  const Bytes png = encode_png(bitmap);
  // An empty result means that encoding failed, so no file is written.
  if (png.empty())
    throw ryx::Error("cannot encode " + in_quotes(path));
  write_file(path, png);
}
