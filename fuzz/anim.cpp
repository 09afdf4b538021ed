// Animation documents: every animation read, its frames turned into their directions, and played
// the ways an entity steps through frames.
#include <nlohmann/json.hpp>

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/animation/anim-reader.hpp"
#include "game/entity/anim-ctx.hpp"
#include "support/fuzz-env.hpp"

namespace {

using enum Entity_flag;

// A second of ticks, then ten steps of a second at the fastest speed an entity file can give.
void play(Anim& anim) {
  const std::vector<std::vector<Entity_flag>> ways{
      {}, {rnd_frame}, {no_restart_anim}, {return_back}, {return_back, no_restart_anim}};
  for (cr<std::vector<Entity_flag>> flags : ways) {
    Entity_status status;
    for (const Entity_flag flag : flags)
      status.set(flag);
    Anim_ctx ctx(&anim);
    for (int tick = 0; tick < 250; ++tick) {
      if (tick == 240)
        ctx.speed_scale = 30;
      ctx.step(status, tick < 240 ? 1.0 / 240 : 1.0);
      if (!anim.frames.empty() && ctx.frame >= anim.frames.size())
        finding("a step left the frames: frame " + std::to_string(ctx.frame));
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  refused_or_done([&] {
    reset_anim_mgr();
    const json document = parse_json({reinterpret_cast<const char*>(data), size}, "fuzz");
    read_anims(document, "fuzz");
    for (const auto& [name, node] : document.at("animations").items())
      if (const Shared<Anim>& anim = current_anim_mgr().find_anim(name))
        play(*anim);
  });
  return 0;
}
