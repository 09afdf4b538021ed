// A weak hold on a sprite of the sprite store, with the offset at which it is drawn
// relative to the entity. The store owns the sprite; the hold expires when the store drops it.
#pragma once

#include "engine/graphic/sprite/sprite.hpp"

class Sprite_ctx {
public:
  Vec offset;

  Sprite_ctx() = default;
  Sprite_ctx(cr<Shared<Sprite>> sprite, Vec offset) : offset(offset), _sprite(sprite) {}

  // A copy refers again to the store's sprite of the same path; when the store has none,
  // a copy of the sprite is stored under its path + ".copy". A copy of an expired hold is empty.
  Sprite_ctx(const Sprite_ctx& other);
  Sprite_ctx& operator=(const Sprite_ctx& other);
  Sprite_ctx(Sprite_ctx&&) noexcept = default;
  Sprite_ctx& operator=(Sprite_ctx&&) noexcept = default;

  // Null once the store has dropped it.
  Shared<Sprite> sprite() const { return _sprite.lock(); }
  bool expired() const { return _sprite.expired(); }

  void set_sprite(cr<Shared<Sprite>> sprite) { _sprite = sprite; }

private:
  Weak<Sprite> _sprite;
};
