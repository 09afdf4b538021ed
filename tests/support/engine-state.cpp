// The process-wide state of the foundation and the engine, in the order it is put back: what runs
// or draws first, then what it draws with, then the settings and counters.
#include <nlohmann/json.hpp>

#include "engine/config-document.hpp"
#include "engine/frame-rate.hpp"
#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/epge/epge-list.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/image/palette.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/light.hpp"
#include "engine/graphic/util/simd.hpp"
#include "engine/graphic/util/team-fit.hpp"
#include "engine/input/key-mapper.hpp"
#include "engine/input/key-states.hpp"
#include "engine/input/keys-info.hpp"
#include "engine/input/rebinding.hpp"
#include "engine/input/text-input.hpp"
#include "engine/locale.hpp"
#include "engine/paths.hpp"
#include "engine/resources.hpp"
#include "engine/sound/sound-loading.hpp"
#include "engine/sound/sound-mgr.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/timing.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "port/os/calendar.hpp"
#include "support/process-state.hpp"
#include "util/delay.hpp"
#include "util/log.hpp"
#include "util/math/random.hpp"
#include "util/mem-pool.hpp"
#include "util/priority.hpp"

namespace {

// Whatever may still act goes first: tasks and scenes run their destructors here, and those may
// yet use the sprites, fonts or hooks that the later lists put back.
Restorers running() {
  // Entries are of two kinds. A lambda performs a fixed reset, such as emptying a list, whatever
  // the state was at the start; kept() picks its way by the type of the global, so a Unique owner
  // is emptied, an atomic is stored and anything else is assigned the copy taken when the tests
  // start.
  return {
      [] { ryx::task_mgr.clear(); }, [] { epge_list.clear(); },
      kept(ryx::anim_mgr),           kept(ryx::sound_mgr),
      kept(graphic::canvas),         [] { graphic::fit_pass_team(0, 0); },
  };
}

// Brings the stores, fonts and colour tables back to their content at the start, so a sprite that
// a test pushed with stored_sprite(), or an archive it opened, cannot be found by the next test.
Restorers assets() {
  // Where a global is a shared pointer, the saved copy points to the same object: replacing the
  // object is undone, changing it in place is not. get_epge_registry() is called once, while this
  // list is built, and the object it refers to is the one restored after every test.
  return {
      kept(ryx::archive),
      kept(ryx::store_sprite),
      kept(ryx::store_locale),
      kept(ryx::locale_file),
      kept(mute_locale_errors),
      kept(graphic::font),
      kept(graphic::font_big),
      kept(graphic::font_mono),
      kept(graphic::microfont_downcase),
      kept(graphic::microfont_upcase),
      kept(table_inv),
      kept(table_inv_safe),
      kept(table_inc_safe),
      kept(table_dec_safe),
      kept(table_add),
      kept(table_add_safe),
      kept(table_sub),
      kept(table_sub_safe),
      kept(table_and),
      kept(table_and_safe),
      kept(table_or),
      kept(table_or_safe),
      kept(table_mul),
      kept(table_mul_safe),
      kept(table_xor),
      kept(table_xor_safe),
      kept(table_diff),
      kept(table_avr),
      kept(table_avr_max),
      kept(table_blend_readable),
      kept(table_max),
      kept(table_min),
      kept(table_overlay),
      kept(table_softlight),
      kept(table_fade_in_max),
      kept(table_fade_out_max),
      kept(table_blend_alpha),
      kept(color_table_detail::fade_out_max_waits),
      kept(color_table_detail::blend_alpha_waits),
      kept(graphic::palette_file),
      kept(graphic::loaded_palette),
      kept(graphic::pal8_converter),
      kept(graphic::light_spheres_pending),
      [] { set_light_noise_state(1); },
      kept(get_epge_registry()),
  };
}

// The hooks are globals holding callables, which a test or a host may replace. They return after
// running() has finished, so a destructor called there still meets the hooks of its own test; left
// in place any longer, a hook could call into a fixture that is gone.
Restorers hooks() {
  return {
      kept(ryx::soft_exit),
      kept(ryx::make_screenshot),
      kept(ryx::rebind_key),
      kept(ryx::bind_key),
      kept(ryx::reset_keymap),
      kept(ryx::set_gamma),
      kept(ryx::get_time),
      kept(ryx::set_fullscreen),
      kept(ryx::set_vsync),
      kept(ryx::set_double_buffering),
      kept(ryx::set_resize_mode),
      kept(ryx::set_mouse_cursour_mode),
      kept(ryx::init_palette_from_archive),
      kept(ryx::system_key_name),
  };
}

// A key left pressed or a rebinding left pending would reach the next test as input that it never
// sent.
Restorers input() {
  return {
      kept(ryx::key_states),     kept(ryx::any_key_event),  kept(ryx::keys_info),
      kept(ryx::rebind_pending), kept(ryx::rebind_keycode), kept(ryx::text_input),
  };
}

// Tests write these freely and leave them so: the window tests set `graphic::vsync_fps` to 1 and
// `graphic::target_fps` to 0, and Game_dir points `launch_dir` into its scratch folder.
Restorers settings() {
  // The values go back by plain assignment, without running a hook, so no window is switched or
  // resized and nothing is recomputed. A setting that is derived from another therefore needs an
  // entry of its own, or the two would disagree in the next test.
  return {
      kept(ryx::config),
      kept(launch_dir),
      kept(ryx::path::screenshots),
      kept(ryx::path::resources),
      kept(ryx::path::os_resources_dir),
      kept(ryx::path::replays_dir),
      kept(ryx::path::log_file),
      kept(graphic::width),
      kept(graphic::height),
      kept(graphic::vsync),
      kept(graphic::vsync_fps),
      kept(graphic::vsync_period),
      kept(graphic::target_fps),
      kept(graphic::frame_period),
      kept(graphic::lag_threshold),
      kept(graphic::wait_frame),
      kept(graphic::saved_wait_frame),
      kept(graphic::disable_frame_limit),
      kept(graphic::cpu_safe),
      kept(graphic::autoopt_timeout),
      kept(graphic::frame_skip),
      kept(graphic::auto_frame_skip),
      kept(graphic::enable_render),
      kept(graphic::step_mode),
      kept(graphic::show_fps),
      kept(graphic::draw_border),
      kept(graphic::light_quality),
      kept(graphic::blur_mode),
      kept(graphic::heat_distort_mode),
      kept(graphic::motion_blur_mode),
      kept(graphic::motion_blur_quality_mul),
      kept(graphic::max_motion_blur_quality_reduct),
      kept(graphic::enable_motion_interp),
      kept(graphic::blink_particles),
      kept(graphic::avx2_loops),
      kept(graphic::fullscreen),
      kept(graphic::start_focused),
      kept(graphic::show_mouse_cursour),
      kept(graphic::double_buffering),
      kept(graphic::gamma),
      kept(graphic::resize_mode),
      kept(graphic::preferred_resize_mode),
      kept(ryx::window_title),
      kept(sound_device_error),
  };
}

// With the counts and times back at their starting values, a test that depends on the tick or
// frame number gives the same result alone as after others.
Restorers counters() {
  return {
      kept(ryx::target_ups),
      kept(ryx::target_tick_time),
      kept(ryx::tick_count),
      kept(ryx::real_dt),
      kept(ryx::safe_dt),
      kept(ryx::tick_time),
      kept(ryx::cur_ups),
      kept(graphic::frame_count),
      kept(graphic::cur_fps),
      kept(graphic::soft_draw_time),
      kept(graphic::hard_draw_time),
      kept(graphic::lerp_alpha),
      kept(graphic::blend_rotate_phase),
      kept(graphic::render_lag),
  };
}

// Comes last because the destructors and assignments of the lists before it may still log,
// allocate from the pools or draw random numbers.
Restorers foundation() {
  // Four entries are actions that set a fixed state instead of a saved one: logging stops, the
  // calendar clock is emptied, the random generators are reset and the pool's byte counts are
  // cleared.
  return {
      [] { ryx::stop_logging(); }, kept(ryx::log_switches),     [] { os::set_calendar_clock({}); },
      reset_rnd_generators,        Mem_pool::reset_byte_counts, kept(delay_system_sleep),
      kept(delay_timer),           kept(delay_timer_name),      kept(delay_timer_correction),
      kept(priority_calls),
  };
}

// Constructing this global only registers the function. It runs later, when the listener is
// installed, so the globals of other source files are initialised before they are copied.
const Process_state_list engine_state(State_layer::engine, [] {
  // This is the order in which the parts run after each test.
  return joined({running(), assets(), hooks(), input(), settings(), counters(), foundation()});
});

} // namespace
