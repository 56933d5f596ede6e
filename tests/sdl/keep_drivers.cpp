// The sanitizer build checks for leaks when the process ends, after SDL has unloaded the system's GL
// driver: what the driver still held then looks leaked, from a library that is gone and cannot be
// named. Kept loaded, the driver's memory stays reachable from its own globals and nothing is reported.
#include <dlfcn.h>

namespace {

struct KeepDrivers {
    KeepDrivers()
    {
        const char* libraries[] = {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0",
                                   "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                   "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"};
        for (const char* lib : libraries)
            dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
    }
} keepDrivers;

}  // namespace
