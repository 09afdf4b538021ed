/*
 * Holds the shared configuration document, an empty object at first, and words the errors about
 * its values.
 */
#include "engine/config-document.hpp"

#include <nlohmann/json.hpp>

#include "engine/paths.hpp"
#include "util/error.hpp"
#include "util/text.hpp"

namespace ryx {

json config = json::object();

Error config_value_error(cr<Str> key, cr<Str> reason) {
  return Error("bad value in " + in_quotes(launch_dir + path::config_file) + " at " +
               in_quotes(key) + ": " + reason);
}

} // namespace ryx
