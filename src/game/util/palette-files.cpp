/*
 * Finds the palette resources by name, decodes them to sort them by colour, and turns the sorted
 * list into menu entries. The random choice works from the names alone and decodes nothing
 * beforehand. Menu and random choice both end in select_palette, which is what changes the current
 * palette.
 */
#include "game/util/palette-files.hpp"

#include <algorithm>

#include "engine/graphic/image/palette-order.hpp"
#include "engine/locale.hpp"
#include "engine/resources.hpp"
#include "engine/window/hooks.hpp"
#include "util/error.hpp"
#include "util/file/path.hpp"
#include "util/log.hpp"
#include "util/math/random.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace {

// Folder entries hold no palette, whichever listing they come from.
Strs palette_names() {
  Strs names;
  for (cr<Str> name : get_all_res_names(false))
    if (name.find(graphic::palette_dir) != Str::npos && !name.ends_with('/'))
      names.push_back(name);
  return names;
}

} // namespace

std::vector<Palette_file> palette_file_list() {
  struct Decoded {
    Str name;
    Palette palette;
  };
  std::vector<Decoded> decoded;
  // The try block sits inside the loop, so a bad file costs only its own entry.
  for (cr<Str> name : palette_names())
    try {
      decoded.push_back({name, load_palette(load_res(name))});
    } catch (const ryx::Error& error) {
      ryx::log_warning() << "palette file " << in_quotes(name)
                         << " is left out: " << error.message();
    }
  // The decoded palettes serve only as the sort key and are dropped when the function returns.
  std::ranges::sort(decoded, palette_less, &Decoded::palette);

  std::vector<Palette_file> files;
  for (cr<Decoded> file : decoded)
    files.push_back({file.name, get_file_stem(file.name)});
  return files;
}

Shared<Menu_list_item> palette_list_item() {
  const auto files = palette_file_list();
  std::vector<Menu_list_item::Item> entries;
  // Each callback holds its own copy of the name, because the local list is gone by the time an
  // entry is chosen.
  for (cr<Palette_file> file : files)
    entries.push_back(
        {utf8_to_32(file.display_name), {}, [name = file.name] { select_palette(name); }});
  // Owns a copy of the list and looks up graphic::palette_file at each call; a name that is not
  // listed gives index 0.
  const auto current_index = [files] {
    const auto found = std::ranges::find(files, graphic::palette_file, &Palette_file::name);
    return found == files.end() ? std::size_t(0) : std::size_t(found - files.begin());
  };
  return std::make_shared<Menu_list_item>(get_locale_str("palette_select.cur_file"), entries,
                                          current_index);
}

void randomize_palette() {
  const Strs names = palette_names();
  if (names.empty()) {
    ryx::log_warning() << "randomize_palette: нет файлов палитр, палитра не изменена";
    return;
  }
  if (names.size() == 1)
    return select_palette(names.front());
  // Three names give rndu(0, 2); the empty case has returned above, so the subtraction cannot
  // wrap.
  select_palette(names.at(rndu(0, static_cast<std::uint32_t>(names.size()) - 1)));
}

void select_palette(cr<Str> name) {
  graphic::palette_file = name;
  ryx::init_palette_from_archive(graphic::palette_file);
}
