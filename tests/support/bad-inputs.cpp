/*
 * Finds and reads fixture files below RYX_BAD_INPUTS_DIR, with every path built by
 * bad_input_path().
 */
#include "support/bad-inputs.hpp"

#include <algorithm>
#include <filesystem>

#include "util/file/file-reader.hpp"

Str bad_input_path(cr<Str> name) { return Str(RYX_BAD_INPUTS_DIR) + '/' + name; }

Bytes bad_input(cr<Str> name) { return mem_from_file(bad_input_path(name)); }

Str bad_input_text(cr<Str> name) {
  const Bytes bytes = bad_input(name);
  return {bytes.begin(), bytes.end()};
}

Strs bad_inputs_in(cr<Str> folder) {
  Strs names;
  for (const auto& entry : std::filesystem::directory_iterator(bad_input_path(folder)))
    names.push_back(folder + '/' + entry.path().filename().string());
  // directory_iterator promises no order, so sorting keeps the sequence of cases the same on each
  // run.
  std::ranges::sort(names);
  return names;
}
