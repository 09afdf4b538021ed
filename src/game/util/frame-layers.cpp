/*
 * Applies the epge effects last, so they also rework the border, tasks and messages already on the
 * canvas; message_mgr may be null and is then skipped.
 */
#include "game/util/frame-layers.hpp"

#include "engine/frame-rate.hpp"
#include "engine/graphic/epge/epge-list.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/task/task-mgr.hpp"
#include "game/util/message.hpp"

void draw_over_scenes(Image& canvas, Delta_time dt) {
  if (graphic::draw_border)
    draw_rect_plain(canvas, Rect(0, 0, canvas.w, canvas.h), Pal8::white);
  ryx::task_mgr.draw(canvas);
  if (ryx::message_mgr)
    ryx::message_mgr->draw(canvas);
  for (cr<Unique<epge::Base>> effect : epge_list) {
    effect->update(dt);
    effect->apply(canvas);
  }
}
