/*
 * Checks the lock that tells a second copy of the game about the first, both between processes and
 * within one. Each test gets its own runtime directory, where the lock files are created.
 */
#include "port/os/instance-lock.hpp"

#include <unistd.h>

#include <cstdlib>

#include "port/lock-holder.hpp"
#include "support/checks.hpp"
#include "support/temp-dir.hpp"

namespace {

class Instance_lock_test : public testing::Test {
protected:
  Temp_dir runtime_dir;
  Instance_lock_test() { setenv("XDG_RUNTIME_DIR", runtime_dir.path().c_str(), 1); }
};

TEST_F(Instance_lock_test, a_second_process_sees_the_first_until_it_is_killed) {
  Lock_holder first("RYX: Double window mutex");
  {
    const os::Instance_lock second("RYX: Double window mutex");
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.held_elsewhere());
    // Another name means another file, so this lock is free.
    EXPECT_TRUE(os::Instance_lock("another game").held());
  }
  first.kill();
  const os::Instance_lock after("RYX: Double window mutex");
  EXPECT_TRUE(after.held());
  EXPECT_FALSE(after.held_elsewhere());
}

TEST_F(Instance_lock_test, releases_when_destroyed) {
  { const os::Instance_lock first("name"); }
  EXPECT_TRUE(os::Instance_lock("name").held());
}

TEST_F(Instance_lock_test, names_a_file_without_unsafe_characters) {
  EXPECT_EQ(os::instance_lock_path("RYX: Double window mutex"),
            runtime_dir.path() + "RYX__Double_window_mutex.lock");
  // Slashes become underscores, so a name cannot lead out of the directory; dots stay.
  EXPECT_EQ(os::instance_lock_path("../x/y"), runtime_dir.path() + ".._x_y.lock");
  // Without a runtime directory the user id joins the file name, which keeps users apart.
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_THAT(os::instance_lock_path("a b"),
              EndsWith("/a_b-" + std::to_string(getuid()) + ".lock"));
}

TEST_F(Instance_lock_test, an_unopenable_lock_file_is_not_another_instance) {
  // The parent directory does not exist, so opening fails and both answers are false.
  setenv("XDG_RUNTIME_DIR", runtime_dir.path("missing/dir").c_str(), 1);
  const os::Instance_lock lock("name");
  EXPECT_FALSE(lock.held());
  EXPECT_FALSE(lock.held_elsewhere());
}

} // namespace
