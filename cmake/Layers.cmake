# Helpers that turn a folder into a target.

# quarrow_precompile(NAME HEADER...): a set of precompiled headers that targets with the same flags can reuse.
function(quarrow_precompile name)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    add_dependencies(precompiled ${name})
endfunction()

set(QUARROW_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <limits> <map> <memory> <numbers>
    <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
    <unordered_set> <utility> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>)

add_custom_target(precompiled)
quarrow_precompile(common_headers ${QUARROW_COMMON_HEADERS})

# quarrow_glob(VARIABLE FOLDER): every source file below the folder.
macro(quarrow_glob variable folder)
    file(GLOB_RECURSE ${variable} CONFIGURE_DEPENDS ${folder}/*.cpp)
endmacro()

# quarrow_layer(NAME [BELOW layer] [HOT folder...]): the static library of src/NAME. The HOT folders hold inner loops,
# which are optimised in every preset so that the tests stay quick.
function(quarrow_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "BELOW" "HOT")
    quarrow_glob(sources ${PROJECT_SOURCE_DIR}/src/${name})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/common_headers.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${layer_BELOW})
    target_precompile_headers(${name} REUSE_FROM common_headers)

    foreach(folder IN LISTS layer_HOT)
        quarrow_glob(hot ${PROJECT_SOURCE_DIR}/src/${name}/${folder})
        set_source_files_properties(${hot} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
    endforeach()
endfunction()

# quarrow_embed_text(LAYER FUNCTION FILE): defines `std::string_view FUNCTION()` in the layer as the text of the file.
function(quarrow_embed_text layer function file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} text)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded/${function}.cpp)
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
#include <string_view>
namespace quarrow::inline @layer@ {
std::string_view @function@() { return R"embedded(@text@)embedded"; }
}
]])
    target_sources(${layer} PRIVATE ${source})
endfunction()
