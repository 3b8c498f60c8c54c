// SPDX-License-Identifier: MIT

// Preloaded into the program: holds every frame callback that a thread other than the main one
// destroys for a while first. The toolkit answers frame callbacks on a thread of its own, so a
// window the main thread destroys just after drawing meets that thread in the middle of its answer,
// every time rather than once in many runs.
#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <thread>
#include <unistd.h>

struct wl_proxy;

namespace {

template <class TFunction> TFunction* FromTheLibrary(const char* Name) {
    // The library comes with the toolkit's plugin, loaded where the program cannot see it by name.
    void* const Library = ::dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    return Library ? reinterpret_cast<TFunction*>(::dlsym(Library, Name)) : nullptr;
}

} // namespace

extern "C" void wl_proxy_destroy(wl_proxy* Proxy) {
    static auto* const Destroy = FromTheLibrary<void(wl_proxy*)>("wl_proxy_destroy");
    static auto* const ClassOf = FromTheLibrary<const char*(wl_proxy*)>("wl_proxy_get_class");
    if (std::strcmp(ClassOf(Proxy), "wl_callback") == 0 && ::gettid() != ::getpid())
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    Destroy(Proxy);
}
