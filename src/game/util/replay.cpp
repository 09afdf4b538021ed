/*
 * Each operation only logs: the constructor ignores its path and mode, pushed keys are dropped,
 * and pop returns an empty optional rather than an empty key list.
 */
#include "game/util/replay.hpp"

#include "util/log.hpp"

Replay::Replay(cr<Str>, bool) { ryx::log_warning() << "[TODO] need impl"; }

Replay::~Replay() { ryx::log_warning() << "[TODO] need impl"; }

void Replay::close() { ryx::log_warning() << "[TODO] need impl"; }

void Replay::push(cr<std::vector<ryx::keycode>>) { ryx::log_debug() << "need impl"; }

std::optional<std::vector<ryx::keycode>> Replay::pop() {
  ryx::log_debug() << "need impl";
  return {};
}

utf32 Replay::warnings() const {
  ryx::log_warning() << "[TODO] need impl";
  return {};
}
