// Preloaded into the window tests on Wayland: Qt's Wayland client takes the compositor's
// answers to the window's frames on a thread of its own and frees each there; this holds that
// thread 30 ms before the free, so that a window hidden meanwhile on the main thread meets an
// answer being taken (which Qt 6.4 then frees twice) far more often than by chance.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

struct wl_proxy;

extern "C" void wl_proxy_destroy(wl_proxy* proxy) {
  using Destroy = void (*)(wl_proxy*);
  using ClassOf = const char* (*)(wl_proxy*);
  // Qt loads the library with its Wayland plugin, out of the reach of RTLD_NEXT.
  static void* const client = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
  static const auto destroy = reinterpret_cast<Destroy>(dlsym(client, "wl_proxy_destroy"));
  static const auto classOf = reinterpret_cast<ClassOf>(dlsym(client, "wl_proxy_get_class"));
  if (gettid() != getpid() && std::strcmp(classOf(proxy), "wl_callback") == 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  destroy(proxy);
}
