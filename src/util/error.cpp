/*
 * Builds the whole text at construction, so that what() only returns a stored string.
 */
#include "util/error.hpp"

namespace ryx {

Error::Error(cr<Str> message, Source_location where)
    : Error(message, Str(where.file_name()) + ':' + std::to_string(where.line())) {}

Error::Error(cr<Str> message, cr<Str> location)
    : _message(message), _text("in " + location + ": " + message) {}

} // namespace ryx
