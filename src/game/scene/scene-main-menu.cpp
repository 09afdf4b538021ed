#include "game/scene/scene-main-menu.hpp"

#include <array>
#include <cstring>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/blur.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/outline.hpp"
#include "engine/graphic/util/pixel-maps.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/row-bands.hpp"
#include "engine/graphic/util/table-run.hpp"
#include "engine/graphic/util/threads.hpp"
#include "engine/graphic/util/zoom.hpp"
#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "engine/resources.hpp"
#include "engine/sound/sound-helpers.hpp"
#include "engine/timing.hpp"
#include "engine/version.hpp"
#include "game/bgp/bgp-registry.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/text-menu.hpp"
#include "game/scene/scene-difficulty.hpp"
#include "game/scene/scene-locale.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/scene/scene-options.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/palette-files.hpp"
#include "game/util/scene-mgr.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/math/random.hpp"
#include "util/math/timer.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_main_menu>("main menu");

constexpr Seconds bg_period = 50;
constexpr Recti panel_rect(120, 50, 270, 280);
constexpr Vec menu_pos(140, 200);

const utf32& version_line() {
  static const utf32 line =
      to_utf32(ryx::build_info.version) + U" (" + to_utf32(ryx::build_info.date) + U")";
  return line;
}

// The frame's pixels under the panel; where the frame is smaller, the panel keeps black.
// Returns whether the panel changed (it always does for a smaller frame).
bool copy_panel(Image& panel, cr<Image> frame) {
  const int right = std::min(panel_rect.x + panel_rect.w, frame.w);
  const int bottom = std::min(panel_rect.y + panel_rect.h, frame.h);
  const int visible_w = right - panel_rect.x, visible_h = bottom - panel_rect.y;
  bool changed = visible_w < panel_rect.w || visible_h < panel_rect.h;
  if (changed)
    panel.fill(Pal8::black);
  for (int y = 0; y < visible_h; ++y) {
    const Pal8* from = frame.row(panel_rect.y + y) + panel_rect.x;
    if (!changed && std::equal(from, from + visible_w, panel.row(y)))
      continue;
    std::copy_n(from, visible_w, panel.row(y));
    changed = true;
  }
  return changed;
}

// What decides which blur the panel gets.
struct Blur_choice {
  Blur_mode mode;
  bool render_lag;
  bool operator==(const Blur_choice&) const = default;
};

// The panel's pixels on the frame's rows of the band, through `shade`.
void shade_panel(Image& frame, cr<Image> panel, cr<Pixel_map> shade, int first_row, int end_row) {
  const int panel_w = std::clamp(frame.w - panel_rect.x, 0, panel_rect.w);
  const int first = std::max(first_row, panel_rect.y);
  const int last = std::min({end_row, panel_rect.y + panel_rect.h, frame.h});
  for (int y = first; y < last; ++y)
    map_run(shade.data(), panel.row(y - panel_rect.y), frame.row(y) + panel_rect.x, panel_w);
}

// draw_rect_diff of the panel's rectangle, on the rows of the band.
void draw_panel_border(Image& frame, int first_row, int end_row) {
  const int left = panel_rect.x, right = panel_rect.x + panel_rect.w - 1;
  const int top = panel_rect.y, bottom = panel_rect.y + panel_rect.h - 1;
  const auto paint = [&frame](int x, int y) {
    if (x < frame.w)
      frame(x, y) = blend_diff(Pal8::white, frame(x, y));
  };
  const int last = std::min({end_row, bottom + 1, frame.h});
  for (int y = std::max(first_row, top); y < last; ++y) {
    if (y == top || y == bottom) {
      for (int x = left; x <= right; ++x)
        paint(x, y);
    } else {
      paint(left, y);
      paint(right, y);
    }
  }
}

// The smallest rectangle outside which the letters and their shadow leave every frame pixel as it
// is; the whole image when their backgrounds would change some pixel, or nothing would.
Recti changing_part(cr<Image> letters, cr<Image> shadow) {
  const Recti whole(0, 0, letters.w, letters.h);
  const Pal8 letters_bg = Pal8::black, shadow_bg = table_inv_safe[Pal8::black];
  for (int p = 0; p < 256; ++p)
    if (blend_max(letters_bg, blend_min(shadow_bg, p)) != p)
      return whole;
  int left = letters.w, right = 0, top = letters.h, bottom = 0;
  for (int y = 0; y < letters.h; ++y)
    for (int x = 0; x < letters.w; ++x)
      if (letters(x, y) != letters_bg || shadow(x, y) != shadow_bg) {
        left = std::min(left, x), right = std::max(right, x + 1);
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
      }
  return left < right ? Recti(left, top, right - left, bottom - top) : whole;
}

// Keeps only `part` of the image, moved to its top-left corner.
void crop(Image& img, cr<Recti> part) {
  for (int y = 0; y < part.h; ++y)
    std::memmove(img.data() + y * part.w, img.row(part.y + y) + part.x, sizeof(Pal8) * part.w);
  img.init(part.w, part.h);
}

// Light letters with their dark outline, cut to the part that changes a frame: the shadow goes
// over the frame through blend_min, then the letters through blend_max.
struct Outlined_letters {
  Image letters, shadow, scratch;
  Veci offset; // of the kept part in the letters as drawn

  // From the drawn letters: the shadow is their inverse with its black grown by `grow` pixels
  // (1 or 2).
  void outline(int grow) {
    shadow = letters;
    apply_invert(shadow);
    if (grow > 1)
      expand_black(shadow);
    scratch = shadow;
    expand_black_from(shadow, scratch);
    const Recti part = changing_part(letters, shadow);
    crop(letters, part);
    crop(shadow, part);
    offset = part.pos();
  }

  // Over the rows of the band, the letters as drawn at `pos`.
  void insert(Image& frame, Vec pos, int first_row, int end_row) const {
    insert_rows(frame, shadow, pos + Vec(offset), blend_min, first_row, end_row);
    insert_rows(frame, letters, pos + Vec(offset), blend_max, first_row, end_row);
  }
};

// The images of the draw, shared by every main menu and kept for the whole run, so that a frame
// allocates no pixels once their sizes are reached. The letters stay while the menu that drew
// them shows the same text.
struct Draw_images {
  Image panel{panel_rect.w, panel_rect.h, Pal8::black};
  Image panel_blur{panel_rect.w, panel_rect.h, Pal8::black}; // the pixels that `panel` blurs
  std::optional<Blur_choice> panel_blurred_with;
  Outlined_letters menu, version;
  Veci version_size; // of the version line's text
  std::uint64_t letters_menu_id = 0;
  utf32 letters_text;
};

Draw_images& draw_images() {
  static Draw_images images;
  return images;
}

// The sprite names of the logo list; ryx::Error naming the file when it holds no "logos" array
// of texts.
Strs load_logo_names() {
  const json root = load_json_from_res(main_logo_list_file);
  try {
    return root.at("logos").get<Strs>();
  } catch (const json::exception& error) {
    throw ryx::Error(in_quotes(main_logo_list_file) + ": " + error.what());
  }
}

template <class T>
void open() {
  ryx::scene_mgr.add(std::make_shared<T>());
}

} // namespace

int logo_zoom(int w, int h) {
  if (w <= 31 && h <= 15)
    return 8;
  if (w <= 63 && h <= 31)
    return 4;
  if (w <= 127 && h <= 63)
    return 2;
  return 1;
}

Vec logo_position(int canvas_w, int w, int h) {
  return {static_cast<real>(canvas_w * 0.5 - w * 0.5), static_cast<real>((80 - h * 0.5) + 50)};
}

void play_menu_move_sound() {
  static const std::array<Str, 11> notes = [] {
    std::array<Str, 11> names;
    for (std::size_t i = 0; i < names.size(); ++i)
      names[i] = "sfx/UI/Darvel guitar/" + std::to_string(i + 1) + ".flac";
    return names;
  }();
  play_ui_sound(notes[rndu_fast() % notes.size()], 0.3f);
}

struct Scene_main_menu::Impl {
  Unique<Text_menu> menu;
  std::uint64_t menu_id = 0; // a new one for every menu made
  Unique<Sprite> logo;
  Vec logo_pos;
  std::once_flag logo_list_once;
  Strs logo_names;
  Timer bg_timer = Timer::of_period(bg_period);
  Shared<bgp::Bgp> bg;

  Impl() {
    init_menu();
    init_logo();
    if (ryx::menu_bgp.empty())
      ryx::menu_bgp = bgp::random_name();
    bg = bgp::make(ryx::menu_bgp);
  }

  void init_menu() {
    const std::vector<Shared<Menu_item>> items{
        std::make_shared<Menu_text_item>(get_locale_str("main_menu.start"), open<Scene_difficulty>),
        std::make_shared<Menu_text_item>(language_title, open<Scene_locale_select>),
        std::make_shared<Menu_text_item>(get_locale_str("main_menu.next_bg"),
                                         [this] {
                                           ryx::autoswith_bgp = true;
                                           next_bg();
                                         }),
        palette_list_item(),
        std::make_shared<Menu_text_item>(get_locale_str("options.title"), open<Scene_options>),
        std::make_shared<Menu_text_item>(get_locale_str("common.exit"),
                                         [] { ryx::scene_mgr.leave(); }),
    };
    static std::uint64_t menus_made = 0;
    menu = std::make_unique<Text_menu>(items, Vec{});
    menu_id = ++menus_made;
    menu->set_enable_callback([](Menu_item&) { play_ui_sound("sfx/UI/close.flac"); });
    menu->set_move_callback([](Menu_item&) { play_menu_move_sound(); });
  }

  // A list with no usable name leaves the menu without a logo; each unusable name is reported
  // once and dropped.
  void init_logo() {
    std::call_once(logo_list_once, [this] {
      logo_names = load_logo_names();
      if (logo_names.empty())
        ryx::log_error() << "no logos in " << in_quotes(main_logo_list_file);
    });
    logo.reset();
    while (!logo_names.empty()) {
      const std::size_t n = rndu_fast() % logo_names.size();
      if (const Shared<Sprite> found = ryx::store_sprite.find(logo_names[n]);
          found && !found->empty()) {
        logo = std::make_unique<Sprite>(*found);
        break;
      }
      ryx::log_error() << "the main menu has no logo " << in_quotes(logo_names[n]);
      logo_names.erase(logo_names.begin() + static_cast<std::ptrdiff_t>(n));
    }
    if (!logo)
      return;
    switch (logo_zoom(logo->image.w, logo->image.h)) {
      case 8: zoom_x8(logo->image), zoom_x8(logo->mask); break;
      case 4: zoom_x4(logo->image), zoom_x4(logo->mask); break;
      case 2: zoom_x2(logo->image), zoom_x2(logo->mask); break;
      default: break;
    }
    const int canvas_w = graphic::canvas ? graphic::canvas->w : graphic::width;
    logo_pos = logo_position(canvas_w, logo->image.w, logo->image.h);
  }

  void next_bg() {
    init_logo();
    ryx::menu_bgp = bgp::random_name();
    bg = bgp::make(ryx::menu_bgp);
    bg_timer.remaining = bg_timer.period;
  }

  void update(Delta_time dt) {
    menu->update(dt);
    const bool returned = ryx::scene_mgr.status().removed;
    if (returned) {
      if (ryx::menu_bgp.empty())
        ryx::menu_bgp = bgp::random_name();
      bg = bgp::make(ryx::menu_bgp);
    }
    if (ryx::autoswith_bgp) {
      if (is_pressed_once(ryx::keycode::f4)) {
        bg_timer.update(dt);
        next_bg();
      } else if (bg_timer.update(dt) != 0) {
        next_bg();
      }
    }
    bg->update(dt);
    if (returned)
      init_menu();
  }

  // The blur of the frame under the panel, made again only when those pixels or the choice of
  // blur changed: many patterns stand still under it for frames on end.
  static void blur_panel(Draw_images& images, cr<Image> frame) {
    const Blur_choice choice{graphic::blur_mode, graphic::render_lag};
    if (!copy_panel(images.panel_blur, frame) && images.panel_blurred_with == choice)
      return;
    apply_blur(images.panel, images.panel_blur);
    images.panel_blurred_with = choice;
  }

  // The menu's letters and the version line with their shadows, remade when the menu or its text
  // changed.
  void keep_letters(Draw_images& images) {
    utf32 text = menu->text();
    if (images.letters_menu_id == menu_id && images.letters_text == text)
      return;
    images.menu.letters.init(panel_rect.w, panel_rect.h, Pal8::black);
    menu->draw(images.menu.letters);
    images.menu.outline(1);

    const Font_base& font = loaded_font(graphic::font);
    images.version_size = font.text_size(version_line());
    Image& version = images.version.letters;
    version.init(images.version_size.x + 6, images.version_size.y + 6, Pal8::black);
    font.draw(version, Veci(3, 3), version_line(), blend_past);
    images.version.outline(2);

    images.letters_menu_id = menu_id;
    images.letters_text = std::move(text);
  }

  // Over the frame, in order: the panel with contrast halved and darkened in one map, its border,
  // the logo, the menu and the version line, by bands of frame rows, so that every pixel meets
  // them in that order.
  void lay_over(Image& frame, cr<Draw_images> images) const {
    const Pixel_map shade = compose(contrast_map(0.5f), darken_map(73));
    const Vec version_pos(frame.w - images.version_size.x - 7, frame.h - images.version_size.y - 4);
    graphic::for_row_bands(
        frame.h, frame.size >= graphic::small_image_pixels, [&](int first_row, int end_row) {
          shade_panel(frame, images.panel, shade, first_row, end_row);
          draw_panel_border(frame, first_row, end_row);
          if (logo)
            insert_rows(frame, *logo, logo_pos, blend_diff, 0, first_row, end_row);
          images.menu.insert(frame, menu_pos, first_row, end_row);
          images.version.insert(frame, version_pos, first_row, end_row);
        });
  }

  void draw(Image& frame) {
    Draw_images& images = draw_images();
    bg->draw(frame);
    blur_panel(images, frame);
    keep_letters(images);
    lay_over(frame, images);
  }
};

Scene_main_menu::Scene_main_menu() : impl(std::make_unique<Impl>()) {}

Scene_main_menu::~Scene_main_menu() = default;

void Scene_main_menu::update(Delta_time dt) { impl->update(dt); }

void Scene_main_menu::draw(Image& dst) { impl->draw(dst); }

const Menu& Scene_main_menu::menu() const { return *impl->menu; }

const Sprite* Scene_main_menu::logo() const { return impl->logo.get(); }

Vec Scene_main_menu::logo_pos() const { return impl->logo_pos; }

const bgp::Bgp& Scene_main_menu::background() const { return *impl->bg; }
