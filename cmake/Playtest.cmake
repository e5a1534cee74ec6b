# The developers' tools that play the game: the playtest, which ./check runs through CTest, and the benchmarks.

find_package(benchmark REQUIRED)
scrapheart_sources(bench_sources bench)
scrapheart_executable(bench ${bench_sources} tests/support/AllocationCounter.cpp)
target_include_directories(bench_objects PRIVATE tests)
target_link_libraries(bench_objects PUBLIC box2d::box2d benchmark::benchmark_main)
add_dependencies(bench content)

scrapheart_sources(playtest_sources tools/playtest)
scrapheart_executable(playtest ${playtest_sources})
target_link_libraries(playtest_objects PRIVATE CLI11::CLI11)
target_precompile_headers(playtest_objects PRIVATE <engine/base/Standard.h> <engine/Scripting.h>)
add_dependencies(playtest content)

# Plays in ./check, as a player would: through the floor without harm, idly until death, and as the good player with
# random mischief thrown in.
function(scrapheart_playtest name)
    cmake_parse_arguments(PARSE_ARGV 1 run "" "EXPECT" "")
    add_test(NAME playtest_${name} COMMAND playtest ${run_UNPARSED_ARGUMENTS})
    # The longest of a build's tests: they start first, so that they do not end the run alone.
    set_tests_properties(playtest_${name} PROPERTIES TIMEOUT 900 LABELS playtest COST 1000)
    if(run_EXPECT)
        # That replaces the exit status, so a fault must also show in what the run says.
        set_tests_properties(playtest_${name} PROPERTIES PASS_REGULAR_EXPRESSION "\"outcome\":\"${run_EXPECT}\""
                                                         FAIL_REGULAR_EXPRESSION "\"errors\":[1-9]|playtest: ")
    endif()
endfunction()

# The sanitizers make a run some ten times as slow, so they get fewer: the floor of seed 2, the quicker to play of
# the two.
if(SCRAPHEART_SANITIZE)
    set(floor_seeds 2)
    set(random_seeds 1)
    set(many_runs 4)
    set(random_limit --seconds 300)
else()
    set(floor_seeds 1 2)
    set(random_seeds 1 2)
    set(many_runs 20)
    set(random_limit)
endif()
# A run of the whole floor is a test of its own, so that they run side by side; `runs` shows that runs one after
# another in one process leave nothing behind.
foreach(seed IN LISTS floor_seeds)
    scrapheart_playtest(floor_${seed} --seed ${seed} --invulnerable)
endforeach()
scrapheart_playtest(tutorial --seed 1 --from tutorial --invulnerable)
if(NOT SCRAPHEART_SANITIZE)
    scrapheart_playtest(floor_english --seed 11 --invulnerable --language EN --size 2520x1080)
endif()
scrapheart_playtest(idle --seed 1 --player idle EXPECT death)
# Runs in one process, which must leave nothing behind.
scrapheart_playtest(runs --seed 21 --runs ${many_runs} --player idle)
foreach(seed IN LISTS random_seeds)
    scrapheart_playtest(random_${seed} --seed ${seed} --player random ${random_limit})
endforeach()
# A run that ends midway through the tutorial, which has no pause view, and one after it that must find the title.
scrapheart_playtest(random_tutorial_left --seed 92011 --runs 2 --from tutorial --player random --seconds 60)
if(NOT SCRAPHEART_SANITIZE)
    scrapheart_playtest(random_tutorial --seed 92011 --runs 2 --from tutorial --player random)
endif()

# The real program in a virtual display, played a little with real keys and the mouse.
find_program(XVFB Xvfb)
find_program(XDOTOOL xdotool)
find_program(IMAGEMAGICK_IMPORT import)
if(XVFB AND XDOTOOL AND IMAGEMAGICK_IMPORT)
    add_test(NAME playtest_window COMMAND bash "${PROJECT_SOURCE_DIR}/tools/playtest/window.sh" $<TARGET_FILE:scrapheart>)
    set_tests_properties(playtest_window PROPERTIES TIMEOUT 120 LABELS playtest COST 1000)
endif()
