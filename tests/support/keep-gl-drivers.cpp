// Mesa's drivers keep allocations that only their own globals point to. GLFW unloads them when
// it terminates, and LeakSanitizer would then take those allocations for leaks of the game:
// so in the tests the drivers stay loaded.
#include <dlfcn.h>
#include <link.h>

#include <string_view>

extern "C" int dlclose(void* handle) {
  link_map* library = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &library) == 0 && library &&
      std::string_view(library->l_name).ends_with("_dri.so"))
    return 0;
  static const auto real_dlclose = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
  return real_dlclose(handle);
}
