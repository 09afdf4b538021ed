// Runs a fuzz target without libFuzzer: every input given (folders are walked) once, then random
// mutations of them. Takes libFuzzer's flags -runs=N (mutations, default 0, -1 for no limit),
// -max_total_time=S,
// -seed=N and -max_len=N, and ignores its others, so one command line serves both.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "devkit/stopwatch.hpp"
#include "support/fuzz-env.hpp"

namespace {

using Input = std::vector<std::uint8_t>;

// With runs left at 0 no mutation happens, even when max_seconds is set: both limits must allow
// the next one.
struct Settings {
  std::uint64_t runs = 0;
  double max_seconds = 0; // 0: no limit
  std::uint64_t seed = 1;
  std::size_t max_len = 64 * 1024;
  std::vector<std::string> paths;
};

Settings settings_of(int argc, char** argv) {
  Settings settings;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Numbers go through stod, so -runs=1e6 means a million mutations.
    const auto number = [&](const char* flag) { return std::stod(arg.substr(std::strlen(flag))); };
    if (arg.starts_with("-runs=")) // -1: no limit
      settings.runs = number("-runs=") < 0 ? UINT64_MAX : std::uint64_t(number("-runs="));
    else if (arg.starts_with("-max_total_time="))
      settings.max_seconds = number("-max_total_time=");
    else if (arg.starts_with("-seed="))
      settings.seed = std::uint64_t(number("-seed="));
    else if (arg.starts_with("-max_len="))
      settings.max_len = std::size_t(number("-max_len="));
    else if (!arg.starts_with("-"))
      settings.paths.push_back(arg);
  }
  return settings;
}

// A file that cannot be opened comes back as an empty input, not as an error.
Input read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Folders contribute only their regular files; a path that is neither a folder nor a regular file
// is dropped silently. A file reached through two of the paths is listed, and so replayed, twice.
std::vector<Input> inputs_of(const std::vector<std::string>& paths) {
  std::vector<std::filesystem::path> files;
  for (const auto& path : paths) {
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        if (entry.is_regular_file())
          files.push_back(entry.path());
    } else if (std::filesystem::is_regular_file(path)) {
      files.push_back(path);
    }
  }
  std::ranges::sort(files); // the same order, so the same mutations, on every machine
  std::vector<Input> inputs;
  for (const auto& file : files)
    inputs.push_back(read_file(file));
  return inputs;
}

void run(const Input& input) { LLVMFuzzerTestOneInput(input.data(), input.size()); }

// Tokens that loaders treat specially: numbers at type limits, nesting, text of another type.
const std::vector<std::string> tokens{"1e400",
                                      "-1e300",
                                      "1e10",
                                      "2147483648",
                                      "-2147483649",
                                      "18446744073709551615",
                                      "-0",
                                      "0.5",
                                      "[",
                                      "]",
                                      "{",
                                      "}",
                                      "\"\"",
                                      "null",
                                      "true",
                                      "[[[[[[[[",
                                      "\xff\xfe",
                                      "\xed\xa0\x80",
                                      "\xc0\xaf",
                                      "\x00\x00\x00\x80",
                                      "\xff\xff\xff\x7f",
                                      "\x00\x00\x00\x00",
                                      "PK\x03\x04",
                                      "IDAT",
                                      "OggS"};

// One generator drives each choice, so the seed and the corpus determine the sequence of
// mutations. Adding, removing or reordering a pick changes what a given seed produces from there
// on.
class Mutator {
public:
  explicit Mutator(std::uint64_t seed) : _random(seed) {}

  // Works on a copy, so the corpus stays as loaded. The corpus must hold at least one input, since
  // corpus[0] is taken even when the count is 0; main sees to that.
  Input mutate(const std::vector<Input>& corpus, std::size_t max_len) {
    Input input = corpus[pick(corpus.size())];
    if (input.size() > max_len)
      input.resize(max_len);
    const std::size_t steps = 1 + pick(4);
    for (std::size_t step = 0; step < steps; ++step)
      change(input, corpus);
    // A step adds at most 256 bytes, so four of them can add 1024; hence the second cut.
    if (input.size() > max_len)
      input.resize(max_len);
    return input;
  }

private:
  std::mt19937_64 _random;

  // Gives 0 to count - 1. A count of 0 needs its own answer, because count - 1 would wrap to the
  // largest size_t.
  std::size_t pick(std::size_t count) {
    return count == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, count - 1)(_random);
  }

  void change(Input& input, const std::vector<Input>& corpus) {
    // From 0 to the size inclusive, so an insertion can also append. It is drawn before the case
    // is chosen, also for the cases that ignore it.
    const std::size_t at = pick(input.size() + 1);
    switch (pick(7)) {
      case 0: // flip a bit
        if (!input.empty())
          input[pick(input.size())] ^= std::uint8_t(1u << pick(8));
        break;
      case 1: // a random byte
        if (!input.empty())
          input[pick(input.size())] = std::uint8_t(pick(256));
        break;
      case 2: { // insert random bytes
        const std::size_t count = 1 + pick(8);
        // The bytes all go in at the same position and so end up in reverse order of drawing;
        // begin() is taken anew because an insertion may reallocate.
        for (std::size_t i = 0; i < count; ++i)
          input.insert(input.begin() + at, std::uint8_t(pick(256)));
        break;
      }
      case 3: { // erase a range
        // Clamped to what follows the position: with 10 bytes and at 8, a draw of 1 to 16 erases
        // at most 2. At the very end the count is 0 and erasing does nothing.
        const std::size_t count = std::min(input.size() - std::min(at, input.size()), 1 + pick(16));
        input.erase(input.begin() + at, input.begin() + at + count);
        break;
      }
      case 4: { // repeat a range
        if (input.empty())
          break;
        const std::size_t from = pick(input.size());
        const std::size_t count = std::min(input.size() - from, 1 + pick(64));
        // Copied out first: a vector's range insert must not be given iterators into the same
        // vector.
        const Input piece(input.begin() + from, input.begin() + from + count);
        input.insert(input.begin() + at, piece.begin(), piece.end());
        break;
      }
      case 5: { // a piece of another input
        const Input& other = corpus[pick(corpus.size())];
        if (other.empty())
          break;
        const std::size_t from = pick(other.size());
        const std::size_t count = std::min(other.size() - from, 1 + pick(256));
        // No temporary copy here: other belongs to the corpus, and input is a separate vector.
        input.insert(input.begin() + at, other.begin() + from, other.begin() + from + count);
        break;
      }
      default: { // a token
        const std::string& token = tokens[pick(tokens.size())];
        input.insert(input.begin() + at, token.begin(), token.end());
        break;
      }
    }
  }
};

} // namespace

int main(int argc, char** argv) {
  const Settings settings = settings_of(argc, argv);
  std::vector<Input> corpus = inputs_of(settings.paths);
  // Started before the replay, so replaying counts towards max_seconds, although the limit is
  // checked only between mutations.
  const Stopwatch watch;
  for (const Input& input : corpus)
    run(input);
  // Taken before an empty input is added for the mutator, so the summary says 0 when no file was
  // found.
  const std::size_t replayed = corpus.size();
  if (corpus.empty())
    corpus.emplace_back();
  Mutator mutator(settings.seed);
  std::uint64_t runs = 0;
  while (runs < settings.runs &&
         (settings.max_seconds <= 0 || watch.seconds() < settings.max_seconds)) {
    run(mutator.mutate(corpus, settings.max_len));
    ++runs;
  }
  std::fprintf(stderr, "replayed %zu inputs, ran %llu mutations in %.1f s\n", replayed,
               static_cast<unsigned long long>(runs), watch.seconds());
  return 0;
}
