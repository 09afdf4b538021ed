/*
 * Parses JSON text and moves documents to and from files, reporting parse and write failures as
 * ryx::Error with the source named. load assigns dst only after everything else has succeeded, and
 * both file creation and saving go through replace_file.
 */
#include "util/file/json-file.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "util/error.hpp"
#include "util/file/file-reader.hpp"
#include "util/file/file-writer.hpp"
#include "util/file/file.hpp"
#include "util/file/path.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

namespace {

// True only when the file is known not to exist. Another failure, such as a denied permission,
// gives a different type, so load then tries to read the file instead of creating an empty one
// over it.
bool is_missing(cr<Str> path) {
  std::error_code ignored;
  return std::filesystem::status(with_forward_slashes(path), ignored).type() ==
         std::filesystem::file_type::not_found;
}

void write_text(cr<Str> path, cr<Str> text, cr<Str> failure) {
  try {
    replace_file(path, text.data(), text.size());
  } catch (const ryx::Error&) {
    throw ryx::Error(failure + in_quotes(path));
  }
}

} // namespace

json parse_json(std::string_view text, cr<Str> source) {
  const auto failure = [&](cr<Str> reason) {
    return ryx::Error("error while parsing JSON data from " + source + ":\n  " + reason);
  };
  // Copying, flattening and saving a document recurse, so its depth is bounded here.
  const auto refuse_deep = [&](int depth, json::parse_event_t event, cr<json>) {
    // Depth counts the containers already open, so the outermost has 0: 256 nested arrays pass and
    // the 257th, at depth 256, is refused.
    const bool opens =
        event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    if (opens && depth >= max_json_depth)
      throw failure("nested deeper than " + std::to_string(max_json_depth) + " levels");
    // Returning false would silently drop the value from the document.
    return true;
  };
  // The error thrown for depth is no json::exception, so it passes the handler below unchanged.
  try {
    return json::parse(text, refuse_deep);
  } catch (const json::exception& error) {
    throw failure(error.what());
  }
}

void load(json& dst, cr<Str> path, bool create_if_missing) {
  if (create_if_missing && is_missing(path)) {
    ryx::log_warning() << "JSON-file " << in_quotes(path) << " not loaded";
    ryx::log_info() << "creating empty JSON-file...";
    write_text(path, "{}\n", "error while creating empty JSON-file ");
    dst = json::object();
    return;
  }
  // Must outlive the parsing, since text() is only a view of its bytes.
  const File file(mem_from_file(path), path);
  ryx::log_info() << "loaded JSON-file " << in_quotes(path);
  dst = parse_json(file.text(), in_quotes(path));
}

void save(cr<json> src, cr<Str> path) {
  ryx::log_debug() << "saving to JSON-file " << in_quotes(path) << "...";
  write_text(path, src.dump(2), "error while saving JSON-file ");
}
