// How a settings scene closes: it leaves the stack, then writes the settings to the
// configuration file.
#pragma once

void leave_and_save();
