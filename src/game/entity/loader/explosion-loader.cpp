/*
 * Turns one spawn request into a scatter push and a loop of fragments made by name through the
 * entity manager. Each fragment's own loader runs first; the explosion's animation, flags, extra
 * velocity and haze are then laid over the result.
 */
#include "game/entity/loader/explosion-loader.hpp"

#include <nlohmann/json.hpp>

#include "game/entity/entity-json.hpp"
#include "game/entity/entity-mgr.hpp"
#include "util/math/angle.hpp"
#include "util/math/random.hpp"

using enum Entity_flag;

Explosion_loader::Explosion_loader(cr<json> node) {
  _anim.load(node.value("animation", json()));
  _power = number_or<real>(node, "power", 0);
  _range = number_or<real>(node, "range", 0);
  _particles_range = number_or<real>(node, "particles_range", 0);
  _particle_count = number_or<std::int32_t>(node, "particle_count", 0);
  _names = node.value("names", Strs());
  if (node.contains("heat_distort"))
    _heat_distort = Heat_distort::read(node.at("heat_distort"));
}

Entity* Explosion_loader::operator()(Entity* master, Vec pos, Entity*) {
  Entity_mgr& manager = *ryx::entity_mgr;
  manager.add_scatter(
      {.centre = pos, .range = _range, .power = 60 * _power, .kind = Scatter::push});
  // A _particles_range of 2 gives a top speed of 780 pixels per second.
  const real top_speed = 60 * 6.5f * _particles_range;
  // Without names there are no fragments, but the push above has already been added.
  for (std::int32_t i = 0; i < _particle_count && !_names.empty(); ++i) {
    const std::size_t pick =
        _names.size() == 1 ? 0 : rndu(0, static_cast<std::uint32_t>(_names.size() - 1));
    Entity* fragment = manager.make_entity(master, _names[pick], pos);
    if (!fragment)
      continue;
    _anim.accept(*fragment);
    fragment->status.set(ignore_master);
    fragment->status.set(ignore_self_type);
    const real speed = top_speed > 0 ? rndr(0, top_speed) : 0;
    const auto angle = static_cast<real>(deg_to_rad(rndr(0, 360)));
    // The burst is added to the velocity the fragment already has, so motion set by its loader is
    // kept.
    fragment->phys.set_vel(fragment->phys.get_vel() +
                           Vec(std::cos(angle), std::sin(angle)) * speed);
    if (_heat_distort)
      fragment->heat_distort = std::make_shared<Heat_distort>(*_heat_distort);
  }
  return nullptr;
}
