# Compiler settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
    # Without this sloppiness ccache refuses every file that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Records are filled with designated initialisers that leave most fields at their defaults.
# g++ 12 reports overlapping copies inside std::string's operator+ where there are none.
# It also takes every .cpp file of a joined folder for a header, in which unnamed namespaces would be a mistake.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict -Wno-subobject-linkage)
if(SCRAPHEART_WERROR)
    add_compile_options(-Werror)
endif()

# Adds the sanitizers of this build to a target and to whatever links it.
function(scrapheart_sanitize target)
    if(SCRAPHEART_SANITIZE)
        target_compile_options(${target} PUBLIC
            -fsanitize=${SCRAPHEART_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} PUBLIC -fsanitize=${SCRAPHEART_SANITIZE})
    endif()
endfunction()

# Every .cpp file below the given folders.
function(scrapheart_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    list(TRANSFORM patterns PREPEND "${PROJECT_SOURCE_DIR}/")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The same, joined into one translation unit for each folder, which compiles some three times as fast. A name in an
# unnamed namespace must therefore be unique in its folder.
function(scrapheart_units result)
    scrapheart_sources(sources ${ARGN})
    if(NOT SCRAPHEART_JOIN_FOLDERS)
        set(${result} ${sources} PARENT_SCOPE)
        return()
    endif()

    set(folders "")
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}" "${source}")
        cmake_path(GET path PARENT_PATH folder)
        list(APPEND folders ${folder})
        file(RELATIVE_PATH include "${PROJECT_BINARY_DIR}/units" "${source}")
        string(APPEND includes_${folder} "#include \"${include}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES folders)

    set(units "")
    foreach(folder IN LISTS folders)
        string(REPLACE "/" "_" name ${folder})
        file(CONFIGURE OUTPUT "units/${name}.cpp" CONTENT "${includes_${folder}}")
        list(APPEND units "${PROJECT_BINARY_DIR}/units/${name}.cpp")
    endforeach()
    set(${result} ${units} PARENT_SCOPE)
endfunction()
