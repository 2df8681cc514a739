#include "core/platform/PackageLoader.h"

#include "core/Error.h"

#include <dlfcn.h>

#include <string>

namespace velmora {

namespace {

struct CloseLibrary {
    void operator()(void* handle) const { dlclose(handle); }
};

using Library = std::unique_ptr<void, CloseLibrary>;

Library openLibrary(const std::string& fileName) {
    Library library(dlopen(fileName.c_str(), RTLD_NOW));
    if (!library && fileName.find('/') == std::string::npos)
        library.reset(dlopen(("./" + fileName).c_str(), RTLD_NOW));
    return library;
}

void* findSymbol(const Library& library, const std::string& name) {
    return dlsym(library.get(), name.c_str());
}

} // namespace

int getLibraryFunction(std::string_view libName, std::string_view funcName,
                       void (*handOver)(void* setGlobalPointers), void*& funcHandle) {
    report("packages: libName, funcName: ", libName, " ", funcName, "\n");
    funcHandle = nullptr;
    const std::string fileName = std::string(libName) + ".so";
    report("LocalLibName: ", fileName, "\n");
    Library library = openLibrary(fileName);
    if (!library)
        return -1;
    report("FOUND LIBRARY\n");

    void* routine = findSymbol(library, std::string(funcName));
    if (routine == nullptr) {
        // Fortran compilers put an underscore after the name.
        report("FPUND FUNC NAME\n");
        routine = findSymbol(library, std::string(funcName) + "_");
    }
    void* setGlobalPointers = findSymbol(library, "setGlobalPointers");
    if (routine == nullptr || setGlobalPointers == nullptr)
        return -2;

    void* localInit = findSymbol(library, "localInit");
    if (localInit == nullptr)
        localInit = findSymbol(library, "localinit_");
    static_cast<void>(library.release());

    handOver(setGlobalPointers);
    if (localInit != nullptr)
        reinterpret_cast<void (*)()>(localInit)();
    funcHandle = routine;
    return 0;
}

} // namespace velmora
