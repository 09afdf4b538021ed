// Shared assets kept under their names, so everyone who asks for a name gets the same object.
#pragma once

#include <functional>
#include <unordered_map>

#include "util/log.hpp"
#include "util/text.hpp"

template <class T>
class Store {
public:
  using Velue = Shared<T>;

  // Answers lookups of names the store does not hold; may be empty.
  std::function<Velue(cr<Str>)> find_err_cb;

  Velue find(cr<Str> name) const {
    if (const auto found = _table.find(name); found != _table.end())
      return found->second;
    if (find_err_cb)
      return find_err_cb(name);
    if (!name.empty())
      ryx::log_debug() << "resource " << in_quotes(name) << " not finded";
    return {};
  }

  // The entry under the name, without asking the miss callback; null when there is none.
  Velue held(cr<Str> name) const {
    const auto found = _table.find(name);
    return found != _table.end() ? found->second : Velue{};
  }

  // Both name the asset after its key and replace an older entry.
  // The returned reference stays valid until the store is cleared.
  Velue& push(cr<Str> name, cr<Velue> value) { return put("Store.push: ", name, value); }
  Velue& move(cr<Str> name, Velue&& value) { return put("Store.move: ", name, std::move(value)); }

  // Drops every entry and the miss callback.
  void clear() {
    _table.clear();
    find_err_cb = {};
  }

private:
  std::unordered_map<Str, Velue> _table; // node-based: inserts never move the values

  Velue& put(Cstr operation, cr<Str> name, Velue value) {
    ryx::log_debug() << operation << name;
    value->set_path(name);
    const auto [entry, is_new] = _table.insert_or_assign(name, std::move(value));
    if (!is_new)
      ryx::log_debug()
          << operation
          << "reinit resource (это может стать причиной ошибки access free-object error)";
    return entry->second;
  }
};
