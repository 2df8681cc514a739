set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Never fast-math: results must not depend on how the compiler reorders arithmetic.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -fvect-cost-model=dynamic -fno-math-errno -DNDEBUG")

# Designated initialisers leave fields to their defaults on purpose, and GCC 12 raises -Wrestrict
# inside std::string's operator+ on correct code.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)

if(VELMORA_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
    # Instrumentation makes GCC's flow-based warnings unreliable; the default build checks them.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -Wno-error)
    add_link_options(-fsanitize=address,undefined)
endif()

# With the checkout as its base directory, the cache is shared between checkouts.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
