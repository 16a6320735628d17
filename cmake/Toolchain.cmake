# Language level, warnings, sanitizers and everything that keeps builds quick.

option(QUARROW_TESTS "Build the tests" OFF)
option(QUARROW_STRICT "Build with sanitizers and treat warnings as errors" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(QUARROW_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)
# The third-party material that content/package.json pins, as npm installs it in this build tree.
set(QUARROW_MATERIAL_DIR ${PROJECT_BINARY_DIR}/material/node_modules)

# Saved progress depends on exact arithmetic, so no fused multiply-add. GCC 12's -Wrestrict misfires on std::string.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
                    -Wno-missing-field-initializers -Wno-restrict)
# At -O2 its -Warray-bounds, -Wstringop-overflow, -Wstringop-overread and -Wmaybe-uninitialized misfire as well, on
# strings joined with + and on std::optional; the check build, which treats every warning as an error, keeps them.
set(misfiring_at_o2 -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-maybe-uninitialized)
add_compile_options("$<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:${misfiring_at_o2}>")

if(QUARROW_STRICT)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr,alignment,null
                   -fno-sanitize-recover=all)
    add_compile_options(-Werror ${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are made relative, so that every checkout of the project shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Thin archives: a layer's library only points at its object files.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
