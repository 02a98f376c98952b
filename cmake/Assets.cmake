# The generated data: pictures, rigs, fonts and sounds from art/, and the lessons from sample/. Both builders know
# what is up to date, so they simply run with every build. All presets share one copy under build/.

find_program(PYTHON python3 REQUIRED)
set(PEMBY_DATA_ROOT "${PROJECT_SOURCE_DIR}/build")

if(NOT CMAKE_BINARY_DIR STREQUAL PEMBY_DATA_ROOT)
    file(CREATE_LINK "${PEMBY_DATA_ROOT}/share" "${CMAKE_BINARY_DIR}/share" SYMBOLIC)
    file(CREATE_LINK "${PEMBY_DATA_ROOT}/sample" "${CMAKE_BINARY_DIR}/sample" SYMBOLIC)
endif()

add_custom_target(art
    COMMAND "${PYTHON}" -m art.pipeline --out "${PEMBY_DATA_ROOT}/share/pembynook"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    USES_TERMINAL)

add_custom_target(lessons
    COMMAND "${PYTHON}" -m sample --out "${PEMBY_DATA_ROOT}" --no-movies
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    USES_TERMINAL)
add_dependencies(lessons art)

# The whole sample: the lessons, the movies, and the level packs and catalogue that the local server makes of them.
add_custom_target(sample
    COMMAND "${PYTHON}" -m sample --out "${PEMBY_DATA_ROOT}"
    COMMAND "${PYTHON}" -m sample.publish --out "${PEMBY_DATA_ROOT}"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    USES_TERMINAL)
add_dependencies(sample art)
