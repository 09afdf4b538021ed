// What every fuzz target shares: the entry point's signature, a silent log, the built assets and
// a scratch game folder, and the rule that a loader may only end in ryx::Error.
#pragma once

#include <cstddef>
#include <cstdint>

#include "util/error.hpp"
#include "util/types.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Once per process: silences the log, opens the assets of this build (archive, colour tables,
// sprite store) and points launch_dir at a scratch game folder:
//   <scratch>/build/bin/ (launch_dir), <scratch>/build/configs/, <scratch>/resources/
// (the disk resource folder, where a target puts the file it asks the loader for).
void fuzz_setup();

// A path below the scratch folder; its parent folders exist.
Str scratch_path(cr<Str> name);
void write_scratch(cr<Str> name, cr<Bytes> bytes);

// An unexpected result: printed, then the process aborts so the fuzzer keeps the input.
[[noreturn]] void finding(cr<Str> what);

// Runs a load: its ryx::Error is a refusal and fine; anything else escapes as a finding.
template <class Load>
void refused_or_done(Load load) {
  try {
    load();
  } catch (const ryx::Error&) {
  }
}
