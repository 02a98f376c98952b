# How a folder becomes a library.

set(PEMBY_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <stdexcept>
    <string> <string_view> <unordered_map> <vector> <fmt/core.h>)

# Owns the precompiled header that the libraries share.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/precompiled.cpp" CONTENT "")
add_library(precompiled OBJECT "${CMAKE_BINARY_DIR}/precompiled.cpp")
target_link_libraries(precompiled PUBLIC fmt::fmt)
target_precompile_headers(precompiled PRIVATE ${PEMBY_COMMON_HEADERS})

# pemby_library(<folder> [USES <library>...])
# Makes every source under <folder> a library named after its path: games/quest/olympic is games_quest_olympic.
# A folder without sources is passed over.
function(pemby_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
    string(REPLACE "/" "_" name "${folder}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC fmt::fmt ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# pemby_use_packages(<target> <pkg-config name>...)
# Third-party libraries stay private to the target. Their compiler options, other than include folders and
# their own definitions, are left out so that the precompiled header still fits.
function(pemby_use_packages target)
    pkg_check_modules(${target}_packages REQUIRED QUIET ${ARGN})
    set(definitions ${${target}_packages_CFLAGS_OTHER})
    list(FILTER definitions INCLUDE REGEX "^-D[^_]")
    target_include_directories(${target} SYSTEM PRIVATE ${${target}_packages_INCLUDE_DIRS})
    target_compile_definitions(${target} PRIVATE ${definitions})
    target_link_libraries(${target} PRIVATE ${${target}_packages_LINK_LIBRARIES} Threads::Threads)
endfunction()
