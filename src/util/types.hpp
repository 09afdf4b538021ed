// The short type names used throughout the program.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

template <class T>
using cr = const T&;

template <class T>
using Shared = std::shared_ptr<T>;
template <class T>
using Weak = std::weak_ptr<T>;
template <class T>
using Unique = std::unique_ptr<T>;

using uint = unsigned int;
using real = float;
using Seconds = double;
using Delta_time = double; // elapsed seconds

using Str = std::string; // UTF-8
using Cstr = const char*;
using Strs = std::vector<Str>;
using utf32 = std::u32string; // all text shown to the player
using Bytes = std::vector<std::uint8_t>;

// Base of classes that own something which cannot be copied or moved.
class Non_copyable {
public:
  Non_copyable(const Non_copyable&) = delete;
  Non_copyable& operator=(const Non_copyable&) = delete;

protected:
  Non_copyable() = default;
  ~Non_copyable() = default;
};
