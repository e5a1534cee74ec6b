# The tests. Each runs in a process of its own, since the game keeps its managers in statics: CTest starts one a test,
# and the program's own main does the same when it is run by hand.

find_package(GTest REQUIRED)
include(GoogleTest)
enable_testing()

# The thread sanitizer is there for the path search's worker, whose tests need no other.
if(SCRAPHEART_SANITIZE MATCHES "thread")
    scrapheart_units(test_sources tests/support tests/game/AStar)
else()
    scrapheart_units(test_sources tests/support tests/engine tests/game tests/content tests/app)
endif()
scrapheart_executable(game_tests ${test_sources})
target_include_directories(game_tests_objects PRIVATE tests)
target_link_libraries(game_tests_objects PUBLIC GTest::gmock)
target_precompile_headers(game_tests_objects PRIVATE <engine/base/Standard.h> <engine/Scripting.h> <gmock/gmock.h>)
add_dependencies(game_tests content scrapheart)
gtest_discover_tests(game_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTIES TIMEOUT 300)

scrapheart_units(bake_test_sources tests/tools)
if(bake_test_sources AND TARGET bakelib)
    add_executable(bake_tests ${bake_test_sources})
    target_include_directories(bake_tests PRIVATE tests)
    target_link_libraries(bake_tests PRIVATE bakelib GTest::gmock_main)
    add_dependencies(bake_tests content)
    gtest_discover_tests(bake_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endif()
