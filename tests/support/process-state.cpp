/*
 * Records process-wide state once and puts it back after each test. The lists register during
 * static initialisation; the listener then takes them all, sorted by layer, and adds the state of
 * the process itself. A list registered after the listener is built is not restored.
 */
#include "support/process-state.hpp"

#include <gtest/gtest.h>
#include <omp.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>

extern char** environ;

namespace {

struct Registered_list {
  State_layer layer;
  std::function<Restorers()> take;
};

// A static inside the function is created at first use, so lists can register whatever order the
// source files are initialised in.
std::vector<Registered_list>& registered_lists() {
  static std::vector<Registered_list> lists;
  return lists;
}

std::map<Str, Str> environment() {
  std::map<Str, Str> variables;
  for (char** entry = environ; *entry; ++entry) {
    const Str text = *entry;
    const std::size_t equals = text.find('=');
    if (equals != Str::npos)
      variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  return variables;
}

// Touches only what differs: with A=1, B=2 saved and A=3, C=4 found, C is unset and A and B are
// set again.
Restorer kept_environment() {
  return [saved = environment()] {
    const auto now = environment();
    for (const auto& [name, value] : now)
      if (!saved.contains(name))
        unsetenv(name.c_str());
    for (const auto& [name, value] : saved)
      if (const auto found = now.find(name); found == now.end() || found->second != value)
        setenv(name.c_str(), value.c_str(), 1);
    tzset(); // the time zone follows TZ only when asked to
  };
}

Restorer kept_limit(int resource) {
  rlimit limit{};
  getrlimit(resource, &limit);
  return [resource, limit] { setrlimit(resource, &limit); };
}

// The layers' lists, top layer first, then the state of the process itself.
class Process_state_restorer : public testing::EmptyTestEventListener {
public:
  Process_state_restorer() {
    std::vector<Registered_list> lists = registered_lists();
    // A stable sort keeps lists of the same layer in the order they registered.
    std::ranges::stable_sort(lists, std::greater{}, &Registered_list::layer);
    for (cr<Registered_list> list : lists)
      for (Restorer& restorer : list.take())
        _restorers.push_back(std::move(restorer));
    // Follows the layers, so destructors run by their restorers still see the test's environment
    // and folder.
    _restorers.push_back(kept_environment());
    _restorers.push_back(
        [folder = std::filesystem::current_path()] { std::filesystem::current_path(folder); });
    _restorers.push_back([threads = omp_get_max_threads()] { omp_set_num_threads(threads); });
    _restorers.push_back(kept_limit(RLIMIT_CORE));
    _restorers.push_back(kept_limit(RLIMIT_FSIZE));
  }

  void OnTestEnd(const testing::TestInfo&) override {
    for (cr<Restorer> restore : _restorers) {
      // A restorer that throws is reported as a failure, and the rest still run.
      try {
        restore();
      } catch (const std::exception& error) {
        ADD_FAILURE() << "putting the process state back: " << error.what();
      }
    }
  }

private:
  Restorers _restorers;
};

} // namespace

Restorers joined(std::initializer_list<Restorers> parts) {
  Restorers all;
  for (cr<Restorers> part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

Process_state_list::Process_state_list(State_layer layer, std::function<Restorers()> take) {
  registered_lists().push_back({layer, std::move(take)});
}

void restore_process_state_after_each_test() {
  // The snapshot is taken here, in the constructor; GoogleTest owns the listener from then on.
  testing::UnitTest::GetInstance()->listeners().Append(new Process_state_restorer);
}
