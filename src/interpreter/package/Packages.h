#pragma once

#include "interpreter/Arguments.h"

#include <memory>

namespace velmora {

class LimitCurve;
class NDMaterial;
class UniaxialMaterial;

/// The routine `routineName` of the package `libraryName`, which is loaded and initialised on the
/// first request; null when there is none.
void* findPackageRoutine(std::string_view libraryName, std::string_view routineName);
bool isPackageRoutineLoaded(std::string_view libraryName, std::string_view routineName);

/// While it lives, the argument API of the packages reads `args` from its cursor on.
class PackageInput {
public:
    explicit PackageInput(const Arguments& args);
    ~PackageInput();
    PackageInput(const PackageInput&) = delete;
    PackageInput& operator=(const PackageInput&) = delete;

    /// The cursor of the innermost input, or null outside any.
    static Arguments* current();

private:
    Arguments cursor;
    Arguments* outer;
};

/// Calls the routine "VLM_" + `type` of the package `type` on the words from the cursor on. Null
/// when there is no such routine or it makes nothing.
void* callPackageCreationRoutine(const Arguments& args, std::string_view type);

/// The fall-back of a dispatcher whose type word, word 1, is not built in.
template <class Base>
std::unique_ptr<Base> createFromPackage(const Arguments& args) {
    return std::unique_ptr<Base>(static_cast<Base*>(callPackageCreationRoutine(args, args[1])));
}

/// These also try a package that is one routine over a record, and wrap it.
std::unique_ptr<UniaxialMaterial> createPackageUniaxialMaterial(const Arguments& args);
std::unique_ptr<NDMaterial> createPackageNDMaterial(const Arguments& args);
std::unique_ptr<LimitCurve> createPackageLimitCurve(const Arguments& args);

/// Adds the element of a package that is one routine over a record; false when there is no such
/// package, or it or the domain refuses.
bool Tcl_addWrapperElement(const Arguments& args);

} // namespace velmora
