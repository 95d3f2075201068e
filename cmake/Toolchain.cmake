option(DRIFTLINE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

# Designated initialisers that leave the other fields at their defaults are the house style.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fno-math-errno)
# A Ref keeps the address of a freed target but never follows it, which GCC cannot see.
add_compile_options(-Wno-use-after-free)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

if(DRIFTLINE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    # The instrumentation makes GCC see uninitialised values that are not there.
    add_compile_options(-Wno-maybe-uninitialized)
    add_link_options(${sanitizers})
endif()

# Relative paths let every checkout on a machine share one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
