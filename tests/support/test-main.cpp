// The entry of every test program: GoogleTest with the test sound device, and the process state
// put back after each test.
#include <gmock/gmock.h>

#include "support/process-state.hpp"
#include "support/sound-device.hpp"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  use_test_sound_device();
  restore_process_state_after_each_test();
  return RUN_ALL_TESTS();
}
