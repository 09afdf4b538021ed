/*
 * Connects the sprite store to the resource decoder. load_resources installs the callback for
 * names the store lacks, and the callback decodes the sprite and pushes it into the store.
 */
#include "engine/graphic/sprite/sprite-store.hpp"

#include "engine/graphic/sprite/sprite-io.hpp"
#include "engine/resources.hpp"

namespace {

Store<Sprite>::Velue find_err_cb(cr<Str> name) {
  // A failed sprite is null and is not pushed.
  if (const auto sprite = sprite_loader(name))
    return ryx::store_sprite.push(name, sprite);
  ryx::log_error() << "sprite " << in_quotes(name) << " not finded";
  return {};
}

} // namespace

void load_resources() {
  ryx::log_info() << "загрузка ресурсов...";
  ryx::store_sprite.clear();
  ryx::store_sprite.find_err_cb = find_err_cb;
}

Shared<Sprite> sprite_loader(cr<Str> name) {
  try {
    auto sprite = std::make_shared<Sprite>();
    load(*sprite, load_res(name));
    return sprite;
  } catch (...) {
    ryx::log_error() << "не удалось найти спрайт с имененм " << in_quotes(name);
    return {};
  }
}
