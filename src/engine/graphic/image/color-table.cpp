/*
 * Fills the global colour tables from resource files. load_color_tables reads the small tables at
 * once, but for the three-operand ones it checks the file size and sets a waiting flag.
 * level_table sees that flag at the first lookup and calls read_waiting_table, which reads the
 * file under a lock and clears the flag.
 */
#include "engine/graphic/image/color-table.hpp"

#include <algorithm>
#include <mutex>

#include <fmt/core.h>

#include "engine/resources.hpp"
#include "util/error.hpp"
#include "util/log.hpp"

namespace {

// Ties a global table to its resource name and its size in bytes. The table is a reference, so
// assigning through a const entry still fills the global.
struct Table_file {
  Cstr name;
  Color_table& table;
  std::size_t size;
  std::atomic_bool* waits = nullptr; // read at the first use
};

// A new table needs an entry here to be loaded. One with a waiting flag must also be known to
// level_table, which starts the late read.
const Table_file table_files[]{
    {"table_inv", table_inv, map_table_size},
    {"table_inv_safe", table_inv_safe, map_table_size},
    {"table_inc_safe", table_inc_safe, map_table_size},
    {"table_dec_safe", table_dec_safe, map_table_size},
    {"table_add", table_add, pair_table_size},
    {"table_add_safe", table_add_safe, pair_table_size},
    {"table_sub", table_sub, pair_table_size},
    {"table_sub_safe", table_sub_safe, pair_table_size},
    {"table_and", table_and, pair_table_size},
    {"table_and_safe", table_and_safe, pair_table_size},
    {"table_or", table_or, pair_table_size},
    {"table_or_safe", table_or_safe, pair_table_size},
    {"table_mul", table_mul, pair_table_size},
    {"table_mul_safe", table_mul_safe, pair_table_size},
    {"table_xor", table_xor, pair_table_size},
    {"table_xor_safe", table_xor_safe, pair_table_size},
    {"table_diff", table_diff, pair_table_size},
    {"table_avr", table_avr, pair_table_size},
    {"table_avr_max", table_avr_max, pair_table_size},
    {"table_blend_readable", table_blend_readable, pair_table_size},
    {"table_max", table_max, pair_table_size},
    {"table_min", table_min, pair_table_size},
    {"table_overlay", table_overlay, pair_table_size},
    {"table_softlight", table_softlight, pair_table_size},
    {"table_fade_in_max", table_fade_in_max, pair_table_size},
    {"table_fade_out_max", table_fade_out_max, level_table_size,
     &color_table_detail::fade_out_max_waits},
    {"table_blend_alpha", table_blend_alpha, level_table_size,
     &color_table_detail::blend_alpha_waits},
};

void check_table_length(cr<Str> path, std::uint64_t length, std::size_t size) {
  // A one-operand map may carry a tail that nothing reads.
  if (size == map_table_size ? length < size : length != size)
    throw ryx::Error(fmt::format("color table \"{}\" has {} bytes, need {}", path, length, size));
}

// The table's bytes, checked against its length.
Bytes read_table(Cstr name, std::size_t size) {
  const Str path = color_table_path(name);
  Bytes bytes = load_res(path).data;
  check_table_length(path, bytes.size(), size);
  return bytes;
}

} // namespace

Str color_table_path(cr<Str> name) { return "graphic/color tables/" + name + ".dat"; }

void load_color_tables() {
  for (const auto& [name, table, size, waits] : table_files) {
    if (waits) {
      const Str path = color_table_path(name);
      check_table_length(path, res_size(path), size);
      // Emptying the table makes read_waiting_table read it afresh, and it has to happen before
      // the flag is set.
      table = {};
      waits->store(true, std::memory_order_release);
    } else {
      table = read_table(name, size);
    }
  }
}

// `table` must be one of the globals listed with a waiting flag, since the search result is used
// unchecked.
void color_table_detail::read_waiting_table(cr<Color_table> table) {
  static std::mutex reading;
  const std::lock_guard lock(reading);
  // Tables are told apart by address, not by content.
  const auto file =
      std::ranges::find(table_files, &table, [](cr<Table_file> file) { return &file.table; });
  // Another thread may have read the table while this one waited for the lock.
  if (!file->waits->load(std::memory_order_acquire))
    return;
  // A table that a caller filled meanwhile stays.
  if (file->table.empty()) {
    try {
      file->table = read_table(file->name, file->size);
    } catch (const ryx::Error& error) {
      ryx::log_error() << error.what();
      file->table.assign(file->size, Pal8::black);
    }
  }
  // This must come last: a thread that sees the flag cleared uses the table without the lock. The
  // release pairs with the acquire in level_table and makes the filled table visible to it.
  file->waits->store(false, std::memory_order_release);
}
