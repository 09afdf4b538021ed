/*
 * Converts the nickname between ryx::nickname and a file of plain 4-byte little-endian code units.
 * Loading takes at most the allowed size, drops units that are no Unicode characters and turns a
 * failure into an empty nickname with a warning. Saving skips an empty nickname, so a failed load
 * followed by a save leaves the file as it was.
 */
#include "game/util/nickname.hpp"

#include <algorithm>

#include "engine/paths.hpp"
#include "util/file/file-reader.hpp"
#include "util/file/file-writer.hpp"
#include "util/log.hpp"
#include "util/unicode.hpp"

namespace {

Str nickname_path() { return launch_dir + ryx::path::nickname_file; }

// Bytes that make no whole code unit at the end are left out.
utf32 from_little_endian(cr<Bytes> bytes) {
  utf32 text(bytes.size() / 4, 0);
  // From the highest byte down: the bytes 41 04 00 00 give 0x441.
  for (std::size_t i = 0; i < text.size(); ++i)
    for (int byte = 3; byte >= 0; --byte)
      text[i] = (text[i] << 8) | bytes[4 * i + byte];
  return text;
}

// Surrogates and units above U+10FFFF make text that cannot be encoded back.
utf32 without_non_scalar_values(utf32 text) {
  const auto dropped = std::erase_if(text, [](char32_t unit) { return !is_scalar_value(unit); });
  if (dropped > 0)
    ryx::log_warning() << "nickname file: " << dropped
                       << " code units that are no Unicode characters dropped";
  return text;
}

Bytes to_little_endian(cr<utf32> text) {
  Bytes bytes;
  bytes.reserve(4 * text.size());
  for (const char32_t unit : text)
    for (int byte = 0; byte < 4; ++byte)
      bytes.push_back(static_cast<std::uint8_t>(unit >> (8 * byte)));
  return bytes;
}

} // namespace

void load_nickname() {
  try {
    File_reader file(nickname_path());
    if (file.size() / 4 > max_nickname_units)
      ryx::log_warning() << "nickname file: only the first " << max_nickname_units << " of "
                         << file.size() / 4 << " code units read";
    // Rounded down to whole units: a 10-byte file gives 8 bytes, two units.
    Bytes bytes(std::min(file.size(), max_nickname_bytes) / 4 * 4);
    if (!bytes.empty())
      file.read(bytes.data(), bytes.size());
    ryx::nickname = without_non_scalar_values(from_little_endian(bytes));
  } catch (const std::exception&) {
    ryx::log_warning() << "не удалось загрузить файл с никнеймом игрока. Ник будет пустым";
    ryx::nickname.clear();
  }
}

void save_nickname() {
  if (ryx::nickname.empty())
    return;
  // Cut before encoding, so the limit counts whole units and never splits one.
  const Bytes bytes = to_little_endian(ryx::nickname.substr(0, max_nickname_units));
  replace_file(nickname_path(), bytes.data(), bytes.size());
}
