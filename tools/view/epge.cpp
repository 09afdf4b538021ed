// Shows what the effects do.
//   sheet OUT.png: one labelled panel per registered effect, by id, each the test picture after
//     8 frames of the effect with its default settings.
//   apply [--seed N] [--dt S] LIST.json FRAMES OUT_DIR IN.png...: runs the effect list stored as
//     the configuration's graphic.epge over FRAMES frames; frame k starts from input k (the last
//     one repeats) and is written to OUT_DIR/frame-k.png. Inputs and outputs are 8-bit grey PNG
//     files of palette indices; the first input sets the canvas size. The seed (default 1) seeds
//     the random generators and is the calendar time; dt (default 1/60) is each frame's update.
#include <nlohmann/json.hpp>

#include "devkit/built-assets.hpp"
#include "devkit/tool.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/epge/epge-list.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/timing.hpp"
#include "port/os/calendar.hpp"
#include "util/error.hpp"
#include "util/file/file-reader.hpp"
#include "util/file/json-file.hpp"
#include "util/math/random.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace {

constexpr int panel_w = 256, panel_h = 192, label_h = 18, columns = 4;
constexpr int sheet_frames = 8;
constexpr Delta_time default_dt = 1.0 / 60;

// Grey and red ramps, bright and dark shapes, lines and text on a dark ground.
Image test_picture(int w, int h) {
  Image picture(w, h, 20);
  for (int x = 0; x < w; ++x) {
    const real level = static_cast<real>(x) / static_cast<real>(w - 1);
    for (int y = 0; y < h / 8; ++y) {
      picture(x, y) = Pal8::from_real(level);
      picture(x, y + h / 8) = Pal8::from_real(level, true);
    }
  }
  const real mid_y = static_cast<real>(h) * 0.55f;
  draw_circle_filled(picture, Vec(w / 5, mid_y), h / 6, Pal8::white);
  draw_circle_filled(picture, Vec(w / 5, mid_y), h / 12, 240);
  draw_rect_filled(picture, Rect(w * 2 / 5, mid_y - h / 6, w / 5, h / 3), 150, blend_past);
  draw_rect_plain(picture, Rect(w * 2 / 5 + 6, mid_y - h / 6 + 6, w / 5 - 12, h / 3 - 12), 254);
  for (int i = 0; i < 8; ++i)
    draw_line(picture, Vec(w * 7 / 10, mid_y - h / 6 + i * 8), Vec(w - 8, mid_y + i * 4),
              i % 2 == 0 ? Pal8(Pal8::white) : Pal8(230));
  graphic::font->draw(picture, {8, h - 22}, U"R.Y.X  effects 0123", blend_past);
  return picture;
}

void sheet(cr<Str> out) {
  const Strs ids = epge_ids();

  graphic::width = panel_w; // effects that take the canvas size fit the panel
  graphic::height = panel_h;
  const Image picture = test_picture(panel_w, panel_h);
  const int rows = (std::ssize(ids) + columns - 1) / columns;
  Image sheet(panel_w * columns, (panel_h + label_h) * rows, Pal8::black);
  for (int i = 0; i < std::ssize(ids); ++i) {
    set_rnd_seed(1);
    Image frame;
    const Unique<epge::Base> effect = make_epge(ids[i]);
    for (int k = 0; k < sheet_frames; ++k) {
      frame = picture;
      effect->update(default_dt);
      effect->apply(frame);
    }
    const Vec at(i % columns * panel_w, i / columns * (panel_h + label_h));
    graphic::font->draw(sheet, {static_cast<int>(at.x) + 4, static_cast<int>(at.y) + 1},
                        to_utf32(ids[i]), blend_past);
    insert_fast(sheet, frame, at + Vec(0, label_h));
    draw_rect_plain(sheet, Rect(at.x, at.y, panel_w, panel_h + label_h), 100);
  }
  save(sheet, out);
}

Image read_indices(cr<Str> path) {
  const std::optional<Bitmap> bitmap = decode_bitmap(File_reader(path).read_all(), 1);
  if (!bitmap)
    throw ryx::Error(in_quotes(path) + " is no image file");
  if (!Image::size_check(bitmap->w, bitmap->h))
    throw ryx::Error(in_quotes(path) + " is too large");
  Image image(bitmap->w, bitmap->h);
  std::copy_n(bitmap->bytes.data(), image.size, image.data());
  return image;
}

void write_indices(cr<Str> path, cr<Image> image) {
  Bitmap bitmap(image.w, image.h, 1);
  std::copy_n(image.data(), image.size, bitmap.bytes.data());
  write_png(path, bitmap);
}

struct Apply_options {
  std::uint32_t seed = 1;
  Delta_time dt = default_dt;
  Strs rest; // LIST.json FRAMES OUT_DIR IN.png...
};

Apply_options apply_options(cr<Strs> args) {
  Apply_options options;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if ((args[i] == "--seed" || args[i] == "--dt") && i + 1 < args.size()) {
      if (args[i] == "--seed")
        options.seed = number_arg<std::uint32_t>(args[++i], "--seed");
      else
        options.dt = number_arg<double>(args[++i], "--dt");
    } else {
      options.rest.push_back(args[i]);
    }
  }
  if (options.rest.size() < 4)
    throw ryx::Error("apply needs LIST.json FRAMES OUT_DIR and at least one IN.png");
  return options;
}

void apply(cr<Strs> args) {
  const Apply_options options = apply_options(args);
  const Str& list_path = options.rest[0];
  const int frames = number_arg<int>(options.rest[1], "FRAMES");
  const Str& out_dir = options.rest[2];
  std::vector<Image> inputs;
  for (std::size_t i = 3; i < options.rest.size(); ++i)
    inputs.push_back(read_indices(options.rest[i]));

  graphic::width = inputs.front().w;
  graphic::height = inputs.front().h;
  set_rnd_seed(options.seed);
  os::set_calendar_clock([seed = options.seed] { return static_cast<std::time_t>(seed); });
  json list;
  load(list, list_path, false);
  load_epges(list);

  for (int k = 0; k < frames; ++k) {
    ryx::tick_count = static_cast<std::uint32_t>(std::lround(k * options.dt * ryx::target_ups));
    Image frame = inputs[std::min<std::size_t>(k, inputs.size() - 1)];
    for (cr<Unique<epge::Base>> effect : epge_list) {
      effect->update(options.dt);
      effect->apply(frame);
    }
    write_indices(out_dir + "/frame-" + std::to_string(k) + ".png", frame);
  }
}

} // namespace

int main(int argc, char** argv) {
  constexpr Cstr usage =
      "sheet OUT.png | apply [--seed N] [--dt S] LIST.json FRAMES OUT_DIR IN.png...";
  return run_tool(argc, argv, usage, 2, [](cr<Strs> args) {
    open_built_assets();
    load_fonts();
    if (args[0] == "sheet")
      sheet(args[1]);
    else if (args[0] == "apply")
      apply(args);
    else
      throw ryx::Error("no mode " + in_quotes(args[0]) + "; use sheet or apply");
  });
}
