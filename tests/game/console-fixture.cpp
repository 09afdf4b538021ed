/*
 * Each run or step first empties the shared message manager, so the texts returned are only the
 * ones that call produced. The constructor has to install the manager before that.
 */
#include "game/console-fixture.hpp"

#include "engine/task/task-mgr.hpp"
#include "game/util/message.hpp"
#include "util/unicode.hpp"

Console::Console() { ryx::message_mgr = std::make_unique<Message_mgr>(); }

Strs Console::run(cr<Str> line) {
  ryx::message_mgr->clear();
  cmd.exec(line);
  return screen();
}

Strs Console::step(Delta_time dt) {
  ryx::message_mgr->clear();
  ryx::task_mgr.update(dt);
  return screen();
}

Strs Console::screen() {
  Strs texts;
  for (cr<Message> message : ryx::message_mgr->messages())
    texts.push_back(utf32_to_8(message.text));
  return texts;
}

// Exactly one message is expected; whatever stands between the command line and the final text is
// left open.
testing::Matcher<cr<Strs>> failed(cr<Str> line, cr<Str> text) {
  return ElementsAre(testing::AllOf(StartsWith("error while execute command \"" + line + "\":\n"),
                                    EndsWith(": " + text)));
}

testing::Matcher<cr<Strs>> failed_undefined(cr<Str> line) {
  return ElementsAre("undefined error while execute command \"" + line + '"');
}
