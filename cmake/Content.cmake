# The baker, and the step that turns content/ into the game's resources.

# A build of the sanitizers can share what another build of the same sources has baked, since the baker is the same
# optimised program in every build: the content folder is then a link to that one's, which must be built first.
set(SCRAPHEART_BAKED_BY "" CACHE PATH "The build folder whose baked content this build shares, in place of baking")
if(SCRAPHEART_BAKED_BY)
    set(baked "${PROJECT_BINARY_DIR}/content")
    if(EXISTS "${baked}" AND NOT IS_SYMLINK "${baked}")
        file(REMOVE_RECURSE "${baked}")
    endif()
    file(CREATE_LINK "${SCRAPHEART_BAKED_BY}/content" "${baked}" SYMBOLIC)
    add_custom_target(content)
    return()
endif()

pkg_check_modules(Expat REQUIRED IMPORTED_TARGET expat)

scrapheart_sources(bake_sources tools/bake)
list(FILTER bake_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(bakelib STATIC ${bake_sources})
target_include_directories(bakelib PUBLIC tools)
target_link_libraries(bakelib
    PUBLIC fmt::fmt nlohmann_json::nlohmann_json Threads::Threads PkgConfig::Rsvg
    PRIVATE PkgConfig::Expat PkgConfig::Stb)
# Optimised in every build, since every build waits for it.
target_compile_options(bakelib PRIVATE -O2 -g1)

add_executable(bake tools/bake/main.cpp)
target_link_libraries(bake PRIVATE bakelib)
target_compile_definitions(bake PRIVATE
    SCRAPHEART_CONTENT_SOURCES="${PROJECT_SOURCE_DIR}/content" SCRAPHEART_FONT="${SCRAPHEART_FONT}")

# Runs at every build; the baker itself knows what has changed.
add_custom_target(content ALL COMMAND bake all "${PROJECT_BINARY_DIR}/content" COMMENT "Baking content" VERBATIM)
install(DIRECTORY "${PROJECT_BINARY_DIR}/content" DESTINATION bin PATTERN ".baked" EXCLUDE)
