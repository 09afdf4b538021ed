// A real command processor with every registered command, a message manager and the task list
// stepped by hand, for the console's tests.
#pragma once

#include "game/util/cmd/cmd.hpp"
#include "support/checks.hpp"

// The console alone, to join a fixture of another kind.
class Console {
public:
  Cmd cmd;

  Console();

  // Runs the line and gives what it put on the screen, oldest first.
  Strs run(cr<Str> line);
  // One update step of the task list; gives what it put on the screen.
  Strs step(Delta_time dt = 1.0 / 240);
  // The screen messages, oldest first.
  static Strs screen();
};

class Console_test : public testing::Test, public Console {};

// What the screen shows for a line whose command threw a ryx::Error with the text.
testing::Matcher<cr<Strs>> failed(cr<Str> line, cr<Str> text);
// And for a line whose command threw anything else.
testing::Matcher<cr<Strs>> failed_undefined(cr<Str> line);
