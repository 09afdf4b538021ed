// An arena for objects that are made in numbers and die together.
// One thread at a time uses a pool; the process-wide counters are shared by all pools.
#pragma once

#include <memory_resource>

#include "util/types.hpp"

// Points at an object that its pool owns; dangles after the pool's release.
template <class T>
using _Pool_ptr = T*;

class Mem_pool : Non_copyable {
public:
  ~Mem_pool();

  template <class T, class... Args>
  _Pool_ptr<T> new_object(Args&&... args) {
    void* place = _arena.allocate(sizeof(T), alignof(T));
    T* object;
    if constexpr (std::is_aggregate_v<T>) // clang before 16 makes no aggregate from parentheses
      object = new (place) T{std::forward<Args>(args)...};
    else
      object = new (place) T(std::forward<Args>(args)...);
    _objects.push_back({object, [](void* address) { static_cast<T*>(address)->~T(); }});
    _allocated += sizeof(T);
    add_used_bytes(sizeof(T));
    return object;
  }

  // Destroys the objects, oldest first, and frees the arena. The pool stays usable.
  void release();

  // Bytes handed out since the last release.
  std::int64_t allocated() const { return _allocated; }

  // Bytes in use in all pools, and the most there ever were.
  static std::int64_t used_bytes();
  static std::int64_t peak_bytes();
  static void add_used_bytes(std::int64_t count);
  // Both back to 0 as at start-up, while no pool holds objects; for tests that share a process.
  static void reset_byte_counts();

  // Logs the peak of all pools.
  static void print_used_bytes();

private:
  struct Pooled_object {
    void* address;
    void (*destroy)(void*);
  };

  static constexpr std::size_t first_buffer_size = 65'536;

  std::int64_t _allocated = 0;
  std::pmr::monotonic_buffer_resource _arena{first_buffer_size};
  std::vector<Pooled_object> _objects;
};
