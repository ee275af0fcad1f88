# Project-wide compile options: warnings on everywhere, sanitizers on request.
add_compile_options(-Wall -Wextra)
# GCC 12's optimiser reports out-of-bounds and overlapping copies inside libstdc++'s own string
# and vector code on paths that cannot run (a swap in a one-element shuffle, string joins); they
# point at no line of ours and only appear in optimised builds, so they are off for that version.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-array-bounds -Wno-restrict)
endif()
if(MISCHIEF_WERROR)
  add_compile_options(-Werror)
endif()
# The fuzz build instruments every library for coverage, ASan and UBSan, so the parsers and all
# they call are seen by the fuzzer and everything else still links. UBSan's function-type check
# is left out: clang 14 cannot emit it for coroutines ("Cannot represent a difference across
# sections").
if(MISCHIEF_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(MISCHIEF_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Declares one engine module library: eng_<name> from the sources of engine/<name>.
function(mischief_engine_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(eng_${name} STATIC ${sources})
  target_include_directories(eng_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(eng_${name} PUBLIC ${ARG_DEPS})
endfunction()

# Declares a test executable that draws on SDL's offscreen driver (EGL + llvmpipe, no X server),
# registered with CTest under the "render" label. DEFINITIONS are compile definitions, such as
# the folder its images are written to. LOOK marks tests that only write pictures for a person
# to look at (they assert nothing): their label is "look" instead, which ./test leaves out.
function(mischief_render_test name)
  cmake_parse_arguments(ARG "LOOK" "" "SOURCES;DEPS;DEFINITIONS" ${ARGN})
  set(label "render")
  if(ARG_LOOK)
    set(label "look")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} eng_platform GTest::gtest GTest::gtest_main)
  if(ARG_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${label}"
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
endfunction()

# Declares one test executable registered with CTest.
function(mischief_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
