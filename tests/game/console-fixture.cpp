#include "game/console-fixture.hpp"

#include "engine/task/task-mgr.hpp"
#include "game/util/message.hpp"
#include "util/unicode.hpp"

Console_test::Console_test() { ryx::message_mgr = std::make_unique<Message_mgr>(); }

Console_test::~Console_test() {
  ryx::task_mgr.clear();
  ryx::message_mgr.reset();
}

Strs Console_test::run(cr<Str> line) {
  ryx::message_mgr->clear();
  cmd.exec(line);
  return screen();
}

Strs Console_test::step(Delta_time dt) {
  ryx::message_mgr->clear();
  ryx::task_mgr.update(dt);
  return screen();
}

Strs Console_test::screen() {
  Strs texts;
  for (cr<Message> message : ryx::message_mgr->messages())
    texts.push_back(utf32_to_8(message.text));
  return texts;
}
