/*
 * Forks a child that takes the named lock, reports the result through a pipe and then sleeps until
 * kill() ends it.
 */
#include "port/lock-holder.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "port/os/instance-lock.hpp"
#include "support/checks.hpp"

Lock_holder::Lock_holder(cr<Str> name) {
  int ready[2];
  EXPECT_EQ(pipe(ready), 0);
  _pid = fork();
  if (_pid == 0) {
    const os::Instance_lock lock(name);
    const char held = lock.held() ? 'y' : 'n';
    (void)!write(ready[1], &held, 1);
    // Never returning keeps the lock alive and the child out of the test code.
    for (;;)
      pause();
  }
  char held = 0;
  EXPECT_EQ(read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  close(ready[0]);
  close(ready[1]);
}

void Lock_holder::kill() {
  if (_pid <= 0)
    return;
  ::kill(_pid, SIGKILL);
  // Waits until the child is gone, and its lock with it.
  waitpid(_pid, nullptr, 0);
  _pid = -1;
}
