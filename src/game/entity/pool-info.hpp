// The debug overview of the entity pool: one pixel per listed entity, by kind, and the bytes and
// live count as text.
#pragma once

#include "engine/graphic/image/image.hpp"

// Of the global entity manager; nothing without one.
void draw_entity_pool_info(Image& dst, Vec pos);
