/*
 * Keeps a map from pattern names to makers and builds patterns from it, falling back to other
 * names when the requested one yields nothing. Failures inside try_make become a log line and a
 * null result, which lets make go on to the next candidate.
 */
#include "game/bgp/bgp-registry.hpp"

#include <algorithm>

#include "util/error.hpp"
#include "util/log.hpp"
#include "util/math/random.hpp"
#include "util/text.hpp"

namespace bgp {
namespace {

// A missing name (`at` throws), an empty maker, a maker that throws and one that returns null all
// end in the same logged null.
Shared<Bgp> try_make(cr<Str> name) {
  try {
    const auto& maker = get_registry().at(name);
    if (auto pattern = maker ? maker() : nullptr)
      return pattern;
  } catch (...) {
  }
  ryx::log_error() << "не удалось найти фон с именем " << in_quotes(name)
                   << ", будет выбран случайный фон";
  return {};
}

} // namespace

Registry& get_registry() {
  static Registry registry;
  return registry;
}

void registrate(cr<Str> name, cr<Maker> maker) {
  get_registry().insert_or_assign(name, maker);
  ryx::log_debug() << "Добавлен фоновой узор " << in_quotes(name);
}

Strs get_list() {
  Strs names;
  for (cr<Registry::value_type> entry : get_registry())
    names.push_back(entry.first);
  // This also keeps random_name from taking a remainder by zero.
  if (names.empty())
    throw ryx::Error("список фоновых узоров пуст");
  return names;
}

Str random_name() {
  const Strs names = get_list();
  if (names.size() == 1)
    return names.front();
  return names[rndu_fast() % static_cast<std::uint32_t>(names.size())];
}

// After the random pick every other name is tried once, so a broken maker cannot loop forever.
Shared<Bgp> make(cr<Str> name) {
  if (auto pattern = try_make(name))
    return pattern;
  const Strs names = get_list();
  const Str first_pick = random_name();
  // With four names and a pick at index 2, the loop tries 2, 3, 0, 1.
  const auto start = std::ranges::find(names, first_pick) - names.begin();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (auto pattern = try_make(names[(start + i) % names.size()]))
      return pattern;
  }
  throw ryx::Error("не удалось создать ни один фоновой узор");
}

} // namespace bgp
