/*
 * Caches animations by name and reads them from the resource file on first request. A lookup that
 * misses loads the document, picks out the node, has it read and stores the result, so later
 * lookups return the same shared object. The manager itself lives in a global that must be set by
 * a reset before it is asked for.
 */
#include "engine/graphic/animation/anim-mgr.hpp"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/graphic/animation/anim-reader.hpp"
#include "engine/resources.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

namespace {

constexpr Cstr anim_file = "scripts/gameplay/animation.json";

// The description of one animation, or null when the file has none of that name.
json anim_node(cr<json> document, cr<Str> name) {
  const auto animations = document.find("animations");
  if (animations == document.end() || !animations->is_object() || !animations->contains(name))
    return nullptr;
  return animations->at(name);
}

} // namespace

struct Anim_mgr::Impl {
  std::unordered_map<Str, Shared<Anim>> anims; // node-based: references survive inserts
};

Anim_mgr::Anim_mgr() : _impl(std::make_unique<Impl>()) {}

Anim_mgr::~Anim_mgr() = default;

void Anim_mgr::add_anim(cr<Str> name, cr<Shared<Anim>> anim) {
  ryx::log_debug() << "Anim_mgr.add_anim: " << in_quotes(name);
  anim->set_name(name);
  _impl->anims[name] = anim;
}

const Shared<Anim>& Anim_mgr::find_anim(cr<Str> name) {
  static const Shared<Anim> none;
  if (name.empty())
    return none;
  if (const auto found = _impl->anims.find(name); found != _impl->anims.end())
    return found->second;
  ryx::log_debug() << "анимация " << in_quotes(name) << " не загружена.\nзагрузка "
                   << in_quotes(name);
  // The arguments are evaluated first, so if reading throws, nothing is stored and the next lookup
  // tries again.
  add_anim(name, read_anim(anim_node(load_json_from_res(anim_file), name), name,
                           "resource " + in_quotes(anim_file)));
  return _impl->anims.at(name);
}

void reset_anim_mgr() {
  // The new manager is in place before the old one is destroyed at the end of this function.
  // References that find_anim returned from the old one dangle afterwards.
  const Unique<Anim_mgr> old = std::exchange(ryx::anim_mgr, std::make_unique<Anim_mgr>());
}

Anim_mgr& current_anim_mgr() {
  if (!ryx::anim_mgr)
    throw ryx::Error("no animation manager: call reset_anim_mgr first");
  return *ryx::anim_mgr;
}
