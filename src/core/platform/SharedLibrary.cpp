#include "core/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace velmora {

SharedLibrary::SharedLibrary(std::string_view name) {
    const std::string fileName = fileNameOf(name);
    handle.reset(dlopen(fileName.c_str(), RTLD_NOW));
    if (!handle && fileName.find('/') == std::string::npos)
        handle.reset(dlopen(("./" + fileName).c_str(), RTLD_NOW));
}

void* SharedLibrary::find(std::string_view symbol) const {
    return handle ? dlsym(handle.get(), std::string(symbol).c_str()) : nullptr;
}

void SharedLibrary::Close::operator()(void* library) const {
    dlclose(library);
}

} // namespace velmora
