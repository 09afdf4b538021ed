/*
 * Prints the status flags and traces how they steer an animation, and holds the argument check
 * that other modes call first. The trace builds two frames in memory and runs a new entity for
 * every set of flags, so no state carries over between cases.
 */
#include <fmt/format.h>

#include "engine/graphic/animation/anim.hpp"
#include "game/entity/entity.hpp"
#include "modes.hpp"
#include "util/error.hpp"

namespace view_entities {

using enum Entity_flag;

void need_args(cr<Strs> args, std::size_t count, Cstr usage) {
  if (args.size() < count)
    throw ryx::Error(Str("usage: ") + usage);
}

void flags(cr<Strs>) {
  for (const auto& [name, flag] : entity_flag_names)
    fmt::print("{} {}\n", name, static_cast<int>(flag));
}

void steps(cr<Strs>) {
  const Shared<Anim> anim = make_anim();
  for (int i = 0; i < 2; ++i) {
    auto frame = std::make_shared<Frame>();
    frame->duration = 0.25f;
    anim->frames.push_back(frame);
  }
  const std::pair<Cstr, std::vector<Entity_flag>> cases[]{
      {"plain", {}},
      {"no_restart_anim", {no_restart_anim}},
      {"return_back", {return_back}},
      {"return_back+no_restart_anim", {return_back, no_restart_anim}}};
  for (const auto& [label, flags] : cases) {
    Entity entity;
    entity.anim = Anim_ctx(anim.get());
    for (Entity_flag flag : flags)
      entity.status.set(flag);
    fmt::print("{}: {}", label, entity.anim.frame);
    for (int i = 0; i < 8; ++i) {
      // Each update lasts exactly one frame's 0.25 s, so a line shows the starting frame and eight
      // steps.
      entity.update(0.25);
      fmt::print(" {}", entity.anim.frame);
    }
    fmt::print("\n");
  }
}

} // namespace view_entities
