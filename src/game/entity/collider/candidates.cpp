/*
 * Turns an entity list into the compact candidate list the resolvers work on, and offers the plain
 * all-pairs test. Short lists are filtered by the caller; longer ones are filtered in blocks by a
 * thread team, whose parts are joined so that the result is the same as the serial one. The
 * position list, when wanted, grows in step with the candidates.
 */
#include "game/entity/collider/candidates.hpp"

#include <omp.h>

#include <algorithm>
#include <span>

#include "engine/graphic/util/threads.hpp"

using enum Entity_flag;

namespace {

// Longer lists are gathered by the team, each thread a block.
constexpr std::size_t serial_gather_limit = 1000;

// With `positions`, each candidate's position goes there too, read while its entity is at hand.
void gather_block(Candidates& out, std::vector<Vec>* positions, std::span<Entity* const> entities,
                  bool band_only) {
  out.clear();
  if (positions)
    positions->clear();
  for (Entity* entity : entities) {
    // Collidable's constructor sets the collidable flag, and the static_cast below relies on it.
    if (!entity->status.get(live) || !entity->status.get(collidable))
      continue;
    const Vec pos = entity->phys.pos;
    if (band_only && !inside_collision_band(pos))
      continue;
    // An entity that yields no candidate adds to neither list, so the indices of the two stay
    // matched.
    if (const auto candidate = Collision_candidate::of(static_cast<Collidable&>(*entity))) {
      out.push_back(*candidate);
      if (positions)
        positions->push_back(pos);
    }
  }
}

// Each thread gathers its block into its own part; the parts are then copied out in thread
// order, which is list order. Every entity is fetched by one thread only.
void gather(Candidates& out, std::vector<Vec>* positions, const std::vector<Entity*>& entities,
            bool band_only) {
  if (entities.size() <= serial_gather_limit) {
    gather_block(out, positions, entities, band_only);
    return;
  }
  // Thread-local, so each thread of the team fills its own part, and the memory is kept for later
  // calls.
  thread_local Candidates part;
  thread_local std::vector<Vec> part_positions;
  thread_local std::vector<std::size_t> part_starts;
  // Inside the parallel region the name part_starts would mean each thread's own vector; this
  // reference gives the whole team the caller's.
  std::vector<std::size_t>& starts = part_starts;
  const int team = graphic::pass_threads();
  starts.assign(static_cast<std::size_t>(team) + 1, 0);
  const auto count = static_cast<int>(entities.size());
#pragma omp parallel num_threads(team) shared(starts)
  {
    const int thread = omp_get_thread_num(), threads = omp_get_num_threads();
    const graphic::Static_block block = graphic::static_block(count, thread, threads);
    gather_block(part, positions ? &part_positions : nullptr,
                 std::span(entities).subspan(static_cast<std::size_t>(block.first),
                                             static_cast<std::size_t>(block.count)),
                 band_only);
    // Stored one place up, so that the running sum turns counts into start offsets.
    starts[static_cast<std::size_t>(thread) + 1] = part.size();
#pragma omp barrier
#pragma omp single
    {
      // Parts of 3, 0 and 5 candidates give starts 0, 3, 3, 8. The barrier before this completes
      // the counts; the implied one after the single block holds back the copies until the outputs
      // have their size.
      for (int t = 0; t < threads; ++t)
        starts[static_cast<std::size_t>(t) + 1] += starts[static_cast<std::size_t>(t)];
      out.resize(starts[static_cast<std::size_t>(threads)]);
      if (positions)
        positions->resize(out.size());
    }
    const auto first = static_cast<std::ptrdiff_t>(starts[static_cast<std::size_t>(thread)]);
    std::ranges::copy(part, out.begin() + first);
    if (positions)
      std::ranges::copy(part_positions, positions->begin() + first);
  }
}

} // namespace

void gather_candidates(Candidates& out, const std::vector<Entity*>& entities) {
  gather(out, nullptr, entities, false);
}

void gather_candidates_in_band(Candidates& out, const std::vector<Entity*>& entities) {
  gather(out, nullptr, entities, true);
}

void gather_candidates_in_band(Candidates& out, std::vector<Vec>& positions,
                               const std::vector<Entity*>& entities) {
  gather(out, &positions, entities, true);
}

void test_all_pairs(cr<Candidates> list) {
  const auto n = static_cast<std::int64_t>(list.size());
#pragma omp parallel for schedule(dynamic, 4) num_threads(graphic::pass_threads())
  // Rows shrink as i grows (for n = 5 they hold 4, 3, 2 and 1 pairs), hence the dynamic schedule.
  // The signed n makes an empty list stop at once.
  for (std::int64_t i = 0; i < n - 1; ++i)
    for (std::int64_t j = i + 1; j < n; ++j)
      pair_step(list[i], list[j]);
}
