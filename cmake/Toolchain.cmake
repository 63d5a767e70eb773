set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# When it optimises, g++ 12 sees overruns in the moving of std::string that are not there. The sanitizers find real ones.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread")

# Thin archives only point at their objects, so one changed file relinks at once.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
add_link_options(-fuse-ld=mold)

# Designated initialisers leave fields out on purpose, and g++ 12 misreads "text" + std::string as an overlap.
add_compile_options(-Wall -Wextra -Werror -Woverloaded-virtual -Wno-missing-field-initializers -Wno-restrict)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

if(FLONK_SANITIZE)
    add_compile_options(-Og -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
        -Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# Every source file below a folder, relative to the current one.
function(flonk_sources result folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    set(${result} ${found} PARENT_SCOPE)
endfunction()

function(flonk_precompile target)
    if(FLONK_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/Common.h ${ARGN})
    endif()
endfunction()
