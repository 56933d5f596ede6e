/*
 * Wraps dlopen and dlsym, keeping the reason of the latest failure as text.
 */
#include "platform/shared_library.hpp"

#include <dlfcn.h>

namespace platform {

SharedLibrary::SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)), soname_(soname)
{
    if (!handle_) {
        const char* error = dlerror();
        why_ = error ? error : soname_ + " cannot be loaded";
    }
}

void* SharedLibrary::symbol(const char* name)
{
    void* found = handle_ ? dlsym(handle_, name) : nullptr;
    // After a failed load the loader's own error stays in why_.
    if (!found && handle_)
        why_ = soname_ + " has no " + name;
    return found;
}

}  // namespace platform
