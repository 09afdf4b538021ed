// The process-wide sprite store, which decodes a sprite on its first lookup.
#pragma once

#include "engine/graphic/sprite/sprite.hpp"
#include "util/store.hpp"

namespace ryx {
inline Store<Sprite> store_sprite;
}

// Empties the store and connects it to the resources.
void load_resources();

// Decodes one sprite resource; logs an error and returns null on any failure.
Shared<Sprite> sprite_loader(cr<Str> name);
