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

# The sources of the folder `dir` for this platform: its *.cpp files; in the browser build its
# web/*.cpp files too, where one with the name of a folder's file takes that file's place.
function(mischief_platform_sources out dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(EMSCRIPTEN)
    file(GLOB web_sources CONFIGURE_DEPENDS ${dir}/web/*.cpp)
    foreach(web ${web_sources})
      get_filename_component(file ${web} NAME)
      list(REMOVE_ITEM sources ${dir}/${file})
    endforeach()
    list(APPEND sources ${web_sources})
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Declares one engine module library: eng_<name> from the sources of engine/<name>.
function(mischief_engine_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  mischief_platform_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(eng_${name} STATIC ${sources})
  target_include_directories(eng_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(eng_${name} PUBLIC ${ARG_DEPS})
endfunction()

# Declares a test executable that draws on SDL's offscreen driver (EGL + llvmpipe, no X server),
# registered with CTest under the "render" label. DEFINITIONS are compile definitions, such as
# the folder its images are written to. LOOK marks tests that only write pictures for a person
# to look at (they assert nothing): their label is "look" instead, which ./test leaves out.
function(mischief_render_test name)
  if(EMSCRIPTEN)
    return()  # node has no GL: the browser test covers drawing in the web build
  endif()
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
  if(EMSCRIPTEN)
    mischief_web_node_test(${name} ARG_SOURCES)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(EMSCRIPTEN)
    target_link_options(${name} PRIVATE ${MISCHIEF_WEB_NODE_TEST_LINK_OPTIONS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
