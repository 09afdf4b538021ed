/*
 * Copies a weak hold by looking its sprite up again by path, so the copy follows whatever the
 * store gives for that path now.
 */
#include "engine/graphic/animation/sprite-ctx.hpp"

#include "engine/graphic/animation/derived-sprite.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"

namespace {

Shared<Sprite> resolve_in_store(cr<Weak<Sprite>> hold) {
  const auto alive = hold.lock();
  if (!alive)
    return {};
  if (auto stored = ryx::store_sprite.find(alive->path()))
    return stored;
  // The copy has to be stored, because a weak hold alone would not keep it alive.
  return keep_derived_sprite(alive->path() + ".copy", Sprite(*alive));
}

} // namespace

Sprite_ctx::Sprite_ctx(const Sprite_ctx& other)
    : offset(other.offset), _sprite(resolve_in_store(other._sprite)) {}

Sprite_ctx& Sprite_ctx::operator=(const Sprite_ctx& other) {
  offset = other.offset;
  _sprite = resolve_in_store(other._sprite);
  return *this;
}
