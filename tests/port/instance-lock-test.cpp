#include "port/os/instance-lock.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/checks.hpp"
#include "support/temp-dir.hpp"

namespace {

class Instance_lock_test : public testing::Test {
protected:
  Temp_dir runtime_dir;
  Instance_lock_test() { setenv("XDG_RUNTIME_DIR", runtime_dir.path().c_str(), 1); }
};

// A process that holds the lock until it is killed.
pid_t start_holder(const std::string& name) {
  int ready[2];
  EXPECT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    const os::Instance_lock lock(name);
    const char held = lock.held() ? 'y' : 'n';
    (void)!write(ready[1], &held, 1);
    for (;;)
      pause();
  }
  char held = 0;
  EXPECT_EQ(read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  close(ready[0]);
  close(ready[1]);
  return child;
}

TEST_F(Instance_lock_test, a_second_process_sees_the_first_until_it_is_killed) {
  const pid_t first = start_holder("RYX: Double window mutex");
  {
    const os::Instance_lock second("RYX: Double window mutex");
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.held_elsewhere());
    EXPECT_TRUE(os::Instance_lock("another game").held());
  }
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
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
  EXPECT_EQ(os::instance_lock_path("../x/y"), runtime_dir.path() + ".._x_y.lock");
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_THAT(os::instance_lock_path("a b"),
              EndsWith("/a_b-" + std::to_string(getuid()) + ".lock"));
}

TEST_F(Instance_lock_test, an_unopenable_lock_file_is_not_another_instance) {
  setenv("XDG_RUNTIME_DIR", runtime_dir.path("missing/dir").c_str(), 1);
  const os::Instance_lock lock("name");
  EXPECT_FALSE(lock.held());
  EXPECT_FALSE(lock.held_elsewhere());
}

} // namespace
