/*
 * Prepares the process once for a whole run of inputs and gives the targets scratch files and a
 * way to report. The first setup call fixes a randomly named root folder, which the path and write
 * helpers then build on, so setup has to come before them. The folder is removed at a normal exit.
 */
#include "support/fuzz-env.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include "devkit/built-assets.hpp"
#include "engine/paths.hpp"
#include "util/file/file-writer.hpp"
#include "util/log.hpp"
#include "util/priority.hpp"

namespace {

// Takes everything the game writes to the console.
class Null_buffer : public std::streambuf {
  // Reports success for any character; returning eof would put the stream into a failed state.
  int_type overflow(int_type character) override { return traits_type::not_eof(character); }
};

Str& scratch_root() {
  static Str root;
  return root;
}

void remove_scratch() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch_root(), ignored);
}

} // namespace

void fuzz_setup() {
  static bool done = false;
  if (done)
    return;
  done = true;
  // Never destroyed: the streams still flush into it while the process exits.
  static auto* const silence = new Null_buffer;
  std::cout.rdbuf(silence);
  std::cerr.rdbuf(silence);
  std::clog.rdbuf(silence);
  ryx::log_switches = {false, false, false, false, false};
  // Loaded configurations must not change this process's priority.
  priority_calls.set_process_nice = [](int) { return true; };
  priority_calls.set_thread_nice = [](int) { return true; };

  open_built_assets();
  scratch_root() = (std::filesystem::temp_directory_path() /
                    ("ryx-fuzz-" + std::to_string(std::random_device{}())))
                       .string() +
                   '/';
  std::filesystem::create_directories(scratch_root() + "build/bin");
  std::filesystem::create_directories(scratch_root() + "resources");
  // Registered after scratch_root() has built its static string, so the handler runs before that
  // string is destroyed.
  std::atexit(remove_scratch);
  launch_dir = scratch_root() + "build/bin/";
}

Str scratch_path(cr<Str> name) {
  const Str path = scratch_root() + name;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  return path;
}

void write_scratch(cr<Str> name, cr<Bytes> bytes) {
  replace_file(scratch_path(name), bytes.data(), bytes.size());
}

void finding(cr<Str> what) {
  // Written through stdio because setup has silenced std::cerr. The abort skips the exit handlers,
  // so the scratch folder stays behind.
  std::fprintf(stderr, "finding: %s\n", what.c_str());
  std::abort();
}
