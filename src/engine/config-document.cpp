#include "engine/config-document.hpp"

#include <nlohmann/json.hpp>

namespace ryx {
json config = json::object();
}
