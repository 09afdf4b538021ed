/*
 * Linear lookups in ryx::keys_info, with a stand-by answer for a key that has no entry; while the
 * list is empty, every key gets that answer.
 */
#include "engine/input/keys-info.hpp"

#include <algorithm>

const Key_info* find_key_info(ryx::keycode key) {
  const auto found = std::ranges::find(ryx::keys_info, key, &Key_info::key);
  return found == ryx::keys_info.end() ? nullptr : &*found;
}

utf32 key_name(ryx::keycode key) {
  const Key_info* info = find_key_info(key);
  return info ? info->name : U"error";
}

int get_scancode(ryx::keycode key) {
  const Key_info* info = find_key_info(key);
  return info ? info->scancode : -1;
}
