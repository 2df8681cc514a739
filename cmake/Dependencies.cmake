# The libraries that scripts/packages.txt installs, each as a target.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Tcl REQUIRED IMPORTED_TARGET tcl8.6)
pkg_check_modules(OpenBLAS REQUIRED IMPORTED_TARGET openblas)
find_package(Eigen3 REQUIRED NO_MODULE)
find_package(GTest REQUIRED)
find_package(ZLIB REQUIRED)

# Makes the target `name` of a library that ships no package description.
function(velmora_find_library name library header)
    find_library(${name}_LIBRARY ${library} REQUIRED)
    find_path(${name}_INCLUDE ${header} REQUIRED)
    add_library(${name} UNKNOWN IMPORTED)
    set_target_properties(${name} PROPERTIES
        IMPORTED_LOCATION ${${name}_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${${name}_INCLUDE})
endfunction()

velmora_find_library(AMD amd suitesparse/amd.h)
velmora_find_library(ARPACK arpack arpack/arpack.h)
velmora_find_library(SuperLU superlu superlu/slu_ddefs.h)
velmora_find_library(UMFPACK umfpack suitesparse/umfpack.h)

find_package(Qt5 5.15 REQUIRED COMPONENTS OpenGL PrintSupport Svg Test Widgets)
find_package(OpenGL REQUIRED)
