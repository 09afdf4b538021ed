// Storage that starts on a cache-line boundary. Copies between two such buffers run at memory
// speed; between buffers that malloc placed 16 bytes off a page apart they can run 15 times slower.
#pragma once

#include <cstddef>
#include <new>

inline constexpr std::size_t cache_line = 64;

template <class T>
struct Cache_line_allocator {
  using value_type = T;

  Cache_line_allocator() = default;
  template <class U>
  constexpr Cache_line_allocator(const Cache_line_allocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    return static_cast<T*>(::operator new (count * sizeof(T), std::align_val_t{cache_line}));
  }
  void deallocate(T* storage, std::size_t) noexcept {
    ::operator delete (storage, std::align_val_t{cache_line});
  }

  template <class U>
  bool operator==(const Cache_line_allocator<U>&) const noexcept {
    return true;
  }
};
