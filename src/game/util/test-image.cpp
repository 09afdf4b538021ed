/*
 * Lists the test images, lets a menu item choose one, and draws the chosen one over a frame. Menu
 * and drawing share nothing but graphic::test_image_path, which the callbacks write and the
 * drawing looks up in the sprite store.
 */
#include "game/util/test-image.hpp"

#include <algorithm>

#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/locale.hpp"
#include "engine/resources.hpp"
#include "game/menu/item/list-item.hpp"
#include "game/util/game-settings.hpp"
#include "util/file/path.hpp"
#include "util/unicode.hpp"

std::vector<Test_image_entry> get_test_image_list() {
  Strs names;
  // Skips the folder's own entry and accepts the folder at any position in the name.
  for (cr<Str> name : get_all_res_names(false))
    if (name != test_image_dir && name.find(test_image_dir) != Str::npos)
      names.push_back(name);
  std::ranges::sort(names);
  std::vector<Test_image_entry> list;
  for (cr<Str> name : names)
    list.push_back({name, get_file_stem(name)});
  return list;
}

Shared<Menu_item> make_test_image_list_item() {
  std::vector<Menu_list_item::Item> entries;
  for (cr<Test_image_entry> entry : get_test_image_list())
    entries.push_back(
        {utf8_to_32(entry.stem), {}, [path = entry.path] { graphic::test_image_path = path; }});
  // Builds the list again at each call; the sorting keeps its indices in step with the entries
  // made above.
  const auto current = [] {
    const auto list = get_test_image_list();
    const auto found = std::ranges::find(list, graphic::test_image_path, &Test_image_entry::path);
    return found == list.end() ? std::size_t{0} : static_cast<std::size_t>(found - list.begin());
  };
  return std::make_shared<Menu_list_item>(get_locale_str("graphic_menu.test_image_list.title"),
                                          entries, current);
}

void draw_test_image(Image& frame) {
  if (const Shared<Sprite> picture = ryx::store_sprite.find(graphic::test_image_path))
    insert_fast(frame, picture->image);
}
