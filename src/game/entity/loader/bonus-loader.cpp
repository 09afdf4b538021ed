/*
 * Every call ends in an exception, so no caller receives a pointer.
 */
#include "game/entity/loader/bonus-loader.hpp"

#include "util/error.hpp"

Entity* Bonus_loader::operator()(Entity*, Vec, Entity*) { throw ryx::Error("нужна реализация"); }
