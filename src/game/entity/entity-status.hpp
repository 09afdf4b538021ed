// The 40 status bits of an entity and the table of the 37 that have names for the console.
// Bit n lives in byte n / 8 at position n mod 8.
#pragma once

#include <array>
#include <atomic>

#include "util/types.hpp"

enum class Entity_flag : std::uint8_t {
  live = 0,
  collidable = 1,
  collided = 2,
  killme = 3,
  removeme = 4,
  removed = 5,
  kill_by_end_anim = 6,
  kill_by_end_frame = 7,
  kill_by_timeout = 8,
  remove_out_of_screen = 9,
  is_bullet = 10,
  is_enemy = 11,
  is_player = 12,
  end_anim = 13,
  end_frame = 14,
  layer_up = 15,
  rnd_frame = 16,
  rnd_deg = 17,
  rnd_deg_evr_frame = 18,
  stop_anim = 19,
  ignore_player = 20,
  ignore_master = 21,
  ignore_bullet = 22,
  ignore_self_type = 23,
  ignore_bound = 24,
  invulnerable = 25,
  ignore_scatter = 26,
  ignore_enemy = 27,
  fixed_deg = 28,
  return_back = 29,
  goto_prev_frame = 30,
  disable_contour = 31,
  disable_heat_distort = 32,
  disable_light = 33,
  disable_render = 34,
  disable_motion = 35,
  no_motion_interp = 36,
  no_restart_anim = 37,
  no_sound = 38,
  out_of_screen = 39,
};

class Entity_status {
public:
  static constexpr std::size_t bit_count = 40;

  bool get(Entity_flag flag) const { return _bytes[byte_of(flag)] & mask_of(flag); }
  void set(Entity_flag flag, bool on = true) {
    if (on)
      _bytes[byte_of(flag)] |= mask_of(flag);
    else
      _bytes[byte_of(flag)] &= static_cast<std::uint8_t>(~mask_of(flag));
  }
  void clear(Entity_flag flag) { set(flag, false); }

  // For the collision passes, where other threads set bits of the same word: a snapshot of
  // every byte and a bit set, both relaxed atomics.
  Entity_status load_relaxed() const {
    Entity_status copy;
    for (std::size_t i = 0; i < _bytes.size(); ++i)
      copy._bytes[i] = byte_ref(i).load(std::memory_order_relaxed);
    return copy;
  }
  void set_relaxed(Entity_flag flag) {
    byte_ref(byte_of(flag)).fetch_or(mask_of(flag), std::memory_order_relaxed);
  }

  bool operator==(const Entity_status&) const = default;

private:
  alignas(std::atomic_ref<std::uint8_t>::required_alignment) std::array<std::uint8_t, 5> _bytes{};

  static constexpr std::size_t byte_of(Entity_flag flag) {
    return static_cast<std::size_t>(flag) / 8;
  }
  static constexpr std::uint8_t mask_of(Entity_flag flag) {
    return static_cast<std::uint8_t>(1u << (static_cast<unsigned>(flag) % 8));
  }
  std::atomic_ref<std::uint8_t> byte_ref(std::size_t index) const {
    // Loads through it never write.
    return std::atomic_ref<std::uint8_t>(const_cast<std::uint8_t&>(_bytes[index]));
  }
};

struct Entity_flag_name {
  Cstr name;
  Entity_flag flag;
};

// The named flags in the console's order, which is not the bit order.
extern const std::array<Entity_flag_name, 37> entity_flag_names;
