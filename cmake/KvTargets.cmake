# Shared build settings for every target of the project.

set(KV_WARNINGS
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wsuggest-override -Wduplicated-cond -Wduplicated-branches -Wlogical-op)

set(KV_QT_DEFINITIONS
    QT_NO_KEYWORDS QT_NO_FOREACH QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER)

# A project library named in LIBS must already exist: the layers are added in their order, so a
# missing or misplaced one stops the configure instead of being dropped or left to the linker.
function(kv_require_libs user)
    foreach(lib IN LISTS ARGN)
        if(lib MATCHES "^kv_" AND NOT TARGET ${lib})
            message(FATAL_ERROR "${user} links ${lib}, which is not built before it "
                                "(see the order of the layers in CMakeLists.txt)")
        endif()
    endforeach()
endfunction()

# kv_library(NAME SOURCES ... LIBS ...): a static library of one layer. LIBS names the project
# libraries it uses, upper layers first, then the outside ones. Include paths are relative to
# the repository root ("platform/db/Query.h", "shell/U_Global.h").
function(kv_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    kv_require_libs(${name} ${ARG_LIBS})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${KV_WARNINGS})
    target_compile_definitions(${name} PUBLIC ${KV_QT_DEFINITIONS})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# kv_executable(NAME SOURCES ... LIBS ...)
function(kv_executable name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    kv_require_libs(${name} ${ARG_LIBS})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${KV_WARNINGS})
    target_compile_definitions(${name} PRIVATE ${KV_QT_DEFINITIONS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()

# kv_test_suite(NAME SOURCES ... LIBS ...): one gtest executable per source folder, each
# test case a ctest entry so suites run in parallel. Tests that need the database get a
# database of their own cloned from the template (tests/support/TestDatabase.h).
function(kv_test_suite name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    kv_executable(${name} SOURCES ${ARG_SOURCES} LIBS kv_testsupport ${ARG_LIBS})
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES
            TIMEOUT 300
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;KV_SOURCE_DIR=${PROJECT_SOURCE_DIR};KV_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

# kv_benchmark(NAME SOURCES ... LIBS ...): built with everything else, never run by ctest.
function(kv_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    kv_executable(${name} SOURCES ${ARG_SOURCES} LIBS kv_testsupport_db benchmark::benchmark ${ARG_LIBS})
endfunction()
