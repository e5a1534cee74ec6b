# The engine, the game and the program. The first two are object libraries: components register themselves, so a
# linker must not drop the files that nothing calls.

scrapheart_units(engine_sources src/engine)
add_library(engine OBJECT ${engine_sources})
target_include_directories(engine PUBLIC src)
target_link_libraries(engine
    PUBLIC glm::glm fmt::fmt nlohmann_json::nlohmann_json Threads::Threads
    PRIVATE box2d::box2d spdlog::spdlog PkgConfig::Sdl PkgConfig::Gles PkgConfig::OpenAl PkgConfig::FreeType
            PkgConfig::Stb)
target_precompile_headers(engine PRIVATE <engine/base/Standard.h>)
scrapheart_sanitize(engine)

scrapheart_units(game_sources src/game)
add_library(game OBJECT ${game_sources})
target_link_libraries(game PUBLIC engine)
target_precompile_headers(game PRIVATE <engine/base/Standard.h> <engine/Scripting.h>)

# Makes an executable that holds the whole game. Its own files are compiled by ${name}_objects, which waits for
# nothing: what the executable waits for, such as the baked content, then holds back only its link. Compile settings
# go to ${name}_objects.
function(scrapheart_executable name)
    add_library(${name}_objects OBJECT ${ARGN})
    target_link_libraries(${name}_objects PUBLIC game)
    target_compile_definitions(${name}_objects PRIVATE SCRAPHEART_VERSION="${PROJECT_VERSION}")
    add_executable(${name})
    target_link_libraries(${name} PRIVATE ${name}_objects game engine)
endfunction()

scrapheart_sources(app_sources src/app)
scrapheart_executable(scrapheart ${app_sources})
target_link_libraries(scrapheart_objects PRIVATE CLI11::CLI11)
add_dependencies(scrapheart content)
install(TARGETS scrapheart RUNTIME DESTINATION bin)
