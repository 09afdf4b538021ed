// Prints an animation's frames, directions and hitbox circles, and draws a sheet of its
// direction sprites: one row per frame, one cell per direction, each with the hitbox of that
// heading outlined (polygons in red, the bounding circle in grey, the entity's point as a cross).
#include <fmt/format.h>

#include "devkit/built-assets.hpp"
#include "devkit/tool.hpp"
#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/resize.hpp"
#include "util/error.hpp"

namespace {

constexpr Pal8 background = 40, polygon_color = 245, circle_color = 150, point_color = 255;

Str vec_text(Vec v) { return fmt::format("({}, {})", v.x, v.y); }

// A direction whose sprite is gone is still listed, as "(dropped)" with size 0 x 0, so the printed
// indices keep matching the cells of the sheet.
void print_anim(cr<Anim> anim) {
  fmt::print("animation \"{}\": {} frame(s), {}\n", anim.name(), anim.frames.size(),
             anim.hitbox ? "with a hitbox" : "no hitbox");
  for (std::size_t f = 0; f < anim.frames.size(); ++f) {
    cr<Frame> frame = *anim.frames[f];
    const auto source = frame.source.sprite();
    fmt::print("frame {} \"{}\": source \"{}\" at {}, duration {}, {} direction(s) of {} degrees\n",
               f, frame.name, source ? source->path() : "", vec_text(frame.source.offset),
               frame.duration, frame.directs().size(), frame.degree_step());
    for (std::size_t i = 0; i < frame.directs().size(); ++i) {
      cr<Sprite_ctx> direction = frame.directs()[i];
      const auto sprite = direction.sprite();
      fmt::print("  direction {} ({} degrees): \"{}\" {} x {} at {}\n", i, frame.degree_step() * i,
                 sprite ? sprite->path() : "(dropped)", sprite ? sprite->image.w : 0,
                 sprite ? sprite->image.h : 0, vec_text(direction.offset));
    }
  }
  // The angle is the index times 360 / 64, whatever step the frames use, so the list has to hold
  // 64 evenly spaced headings: entry 16 prints as 90 degrees.
  for (std::size_t i = 0; i < anim.hitbox_directions->size(); ++i) {
    cr<Hitbox> hitbox = (*anim.hitbox_directions)[i];
    fmt::print("hitbox {} ({} degrees): centre {}, radius {}\n", i, 360.0 / 64 * i,
               vec_text(hitbox.center), hitbox.radius);
  }
}

// Half the side of a cell that holds every direction sprite and hitbox circle around its centre.
int cell_half(cr<Anim> anim) {
  // Starting at 4 leaves room for the cross even when there is no sprite or hitbox to measure.
  real half = 4;
  const auto extend = [&](Vec v) { half = std::max({half, std::abs(v.x), std::abs(v.y)}); };
  for (cr<Shared<Frame>> frame : anim.frames)
    for (cr<Sprite_ctx> direction : frame->directs())
      if (const auto sprite = direction.sprite()) {
        // Two opposite corners are enough, as the other two only mix the same coordinates. A 24 x
        // 16 sprite at (-10, -6) reaches (14, 10), so half becomes 14 and the result 16.
        extend(direction.offset);
        extend(direction.offset + Vec(sprite->image.w, sprite->image.h));
      }
  // On each axis a circle reaches as far as its centre's distance plus its radius. Polygons are
  // not measured, so they fit only as far as the circle bounds them.
  for (cr<Hitbox> hitbox : *anim.hitbox_directions)
    extend(Vec(std::abs(hitbox.center.x), std::abs(hitbox.center.y)) +
           Vec(hitbox.radius, hitbox.radius));
  // Rounding up and two spare pixels keep outlines off the neighbouring cells.
  return static_cast<int>(std::ceil(half)) + 2;
}

// centre is the entity's point on the sheet; the hitbox's own coordinates are relative to it. The
// circle goes first so that the polygons stay visible over it.
void outline_hitbox(Image& sheet, cr<Hitbox> hitbox, Vec centre) {
  draw_circle(sheet, centre + hitbox.center, static_cast<int>(std::lround(hitbox.radius)),
              circle_color);
  for (cr<Polygon> polygon : hitbox.polygons)
    for (std::size_t i = 0; i < polygon.points.size(); ++i) {
      const Vec a = polygon.offset + polygon.points[i];
      // The modulo closes the outline: with four points the last edge runs from point 3 back to
      // point 0. A polygon without points never gets here.
      const Vec b = polygon.offset + polygon.points[(i + 1) % polygon.points.size()];
      draw_line(sheet, centre + a, centre + b, polygon_color);
    }
}

Image draw_sheet(cr<Anim> anim) {
  // Frames may differ in their number of directions, so the widest one sets the width and shorter
  // rows end in plain background. At least one column keeps the width above zero.
  std::size_t columns = 1;
  for (cr<Shared<Frame>> frame : anim.frames)
    columns = std::max(columns, frame->directs().size());
  const int half = cell_half(anim), side = 2 * half;
  Image sheet(static_cast<int>(columns) * side, static_cast<int>(anim.frames.size()) * side,
              background);
  for (std::size_t row = 0; row < anim.frames.size(); ++row) {
    cr<Frame> frame = *anim.frames[row];
    for (std::size_t column = 0; column < frame.directs().size(); ++column) {
      // With half 16 and side 32, column 2 of row 1 is centred at (80, 48).
      const Vec centre(static_cast<int>(column) * side + half, static_cast<int>(row) * side + half);
      cr<Sprite_ctx> direction = frame.directs()[column];
      if (const auto sprite = direction.sprite())
        insert_fast(sheet, *sprite, centre + direction.offset);
      // The hitbox is looked up by heading, not by column, because its list has its own angular
      // step. At a step of 22.5 degrees, column 4 asks for 90. A null result leaves the cell
      // without an outline.
      if (const Hitbox* hitbox = anim.get_hitbox(frame.degree_step() * static_cast<real>(column)))
        outline_hitbox(sheet, *hitbox, centre);
      draw_cross(sheet, centre, point_color);
    }
  }
  return sheet;
}

} // namespace

int main(int argc, char** argv) {
  return run_tool(argc, argv, "ANIMATION OUT.png [SCALE]  (ANIMATION: a name in animation.json)", 2,
                  [](cr<Strs> args) {
                    open_built_assets();
                    reset_anim_mgr();
                    const Shared<Anim>& anim = ryx::anim_mgr->find_anim(args[0]);
                    // Without frames the sheet would have no height, so this stops before anything
                    // is printed or drawn.
                    if (anim->frames.empty())
                      throw ryx::Error("no frames in \"" + args[0] + "\"");
                    print_anim(*anim);
                    const Image sheet = draw_sheet(*anim);
                    const uint scale = args.size() > 2 ? std::stoul(args[2]) : 4;
                    save(resize_neighbor(sheet, sheet.w * scale, sheet.h * scale), args[1]);
                  });
}
