#include "core/platform/PackageLoader.h"

#include "core/Error.h"
#include "core/platform/SharedLibrary.h"

namespace velmora {

int getLibraryFunction(std::string_view libName, std::string_view funcName,
                       void (*handOver)(void* setGlobalPointers), void*& funcHandle) {
    report("packages: libName, funcName: ", libName, " ", funcName, "\n");
    funcHandle = nullptr;
    report("LocalLibName: ", SharedLibrary::fileNameOf(libName), "\n");
    SharedLibrary library(libName);
    if (!library.isLoaded())
        return -1;
    report("FOUND LIBRARY\n");

    void* routine = library.find(funcName);
    if (routine == nullptr) {
        // Fortran compilers put an underscore after the name.
        report("FPUND FUNC NAME\n");
        routine = library.find(std::string(funcName) + "_");
    }
    void* setGlobalPointers = library.find("setGlobalPointers");
    if (routine == nullptr || setGlobalPointers == nullptr)
        return -2;

    void* localInit = library.find("localInit");
    if (localInit == nullptr)
        localInit = library.find("localinit_");
    library.keepLoaded();

    handOver(setGlobalPointers);
    if (localInit != nullptr)
        reinterpret_cast<void (*)()>(localInit)();
    funcHandle = routine;
    return 0;
}

} // namespace velmora
