# Third-party libraries of the browser build, built once by scripts/web-deps into a cache folder
# (MISCHIEF_WEB_DEPS, default build/web-deps) and offered under the same target names the
# desktop build gets from Debian's packages, so every library and executable links unchanged.
set(MISCHIEF_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps" CACHE PATH
    "Where the browser build's third-party libraries are built and kept")
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/web-deps ${MISCHIEF_WEB_DEPS}
                RESULT_VARIABLE web_deps_result)
if(NOT web_deps_result EQUAL 0)
  message(FATAL_ERROR "scripts/web-deps failed: the browser build's libraries are missing")
endif()
set(web_prefix "${MISCHIEF_WEB_DEPS}/prefix")
list(APPEND CMAKE_PREFIX_PATH ${web_prefix})
list(APPEND CMAKE_FIND_ROOT_PATH ${web_prefix})

# Only the cache's packages: emscripten's sysroot has an SDL2 package of its own, its port.
set(web_find PATHS ${web_prefix} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_package(SDL2 CONFIG REQUIRED ${web_find})
# SDL's audio for the browser calls two of emscripten's JavaScript helpers that only its own port
# asks the linker for (their names, which begin with $, are read from a file: no shell quoting).
set_property(TARGET SDL2::SDL2-static APPEND PROPERTY INTERFACE_LINK_OPTIONS
             "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/sdl-audio-js-helpers.json")
find_package(box2d CONFIG REQUIRED ${web_find})
find_package(GTest CONFIG REQUIRED ${web_find})

# Libraries without a package file of their own: one imported target each.
function(mischief_web_library target)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED)
  set(includes)
  foreach(dir ${ARG_INCLUDES})
    list(APPEND includes ${web_prefix}/include/${dir})
  endforeach()
  set(libs)
  foreach(lib ${ARG_LIBS})
    list(APPEND libs ${web_prefix}/lib/lib${lib}.a)
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                                             INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()
mischief_web_library(nlohmann_json::nlohmann_json INCLUDES .)
mischief_web_library(PkgConfig::STB INCLUDES . stb LIBS stb)
mischief_web_library(PkgConfig::CLIPPER INCLUDES polyclipping LIBS polyclipping)
# No sockets in a browser: what links the HTTP library gets the page's fetch instead
# (engine/platform/BrowserFetch.h).
mischief_web_library(PkgConfig::HTTPLIB)
set_target_properties(PkgConfig::HTTPLIB PROPERTIES INTERFACE_LINK_LIBRARIES eng_platform
                                                    INTERFACE_LINK_OPTIONS "-sFETCH=1;-sFETCH_SUPPORT_INDEXEDDB=0")
add_library(Threads::Threads INTERFACE IMPORTED)

# The GL entry points come from emscripten's WebGL 2 (OpenGL ES 3.0) library; the renderer's
# sources include epoxy's header, which the compat folder stands in for.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
set_target_properties(PkgConfig::EPOXY PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${PROJECT_SOURCE_DIR}/web/compat"
  INTERFACE_LINK_OPTIONS "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")

add_library(mischief_bullet INTERFACE)
target_include_directories(mischief_bullet SYSTEM INTERFACE ${web_prefix}/include/bullet)
target_link_libraries(mischief_bullet INTERFACE ${web_prefix}/lib/libBulletDynamics.a
  ${web_prefix}/lib/libBulletCollision.a ${web_prefix}/lib/libLinearMath.a)

add_library(mischief_glm INTERFACE)
target_include_directories(mischief_glm SYSTEM INTERFACE ${web_prefix}/include)
target_compile_definitions(mischief_glm INTERFACE GLM_FORCE_DEPTH_ZERO_TO_ONE=0 GLM_ENABLE_EXPERIMENTAL)

# Headers the browser build's toolchain lacks: <coroutine> (its libc++ has only the
# experimental one) and epoxy's, in web/compat.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)

# C++ exceptions carry the game's errors (bad content, bad scripts): catching must work.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# Unit tests run under node with the machine's real file system (fixtures, data directories).
# node gives a wasm program no sockets and no threads: test sources that run a local HTTP server
# (they use httplib, themselves or through a test header they include) stay desktop-only. A test
# left with no source is still declared (its CMakeLists may set its properties) and runs nothing.
# Linked without the optimiser (-O0 after the build type's -O3): it would take most of their
# build time, and node optimises the code itself.
set(MISCHIEF_WEB_NODE_TEST_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1 -O0)
function(mischief_web_node_test name sources_var)
  set(kept)
  foreach(source ${${sources_var}})
    get_filename_component(path ${source} ABSOLUTE)
    set(texts ${path})
    file(STRINGS ${path} includes REGEX "^#include \"[^\"]+\"")
    get_filename_component(dir ${path} DIRECTORY)
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      foreach(base ${dir} ${PROJECT_SOURCE_DIR})
        if(EXISTS ${base}/${header})
          list(APPEND texts ${base}/${header})
        endif()
      endforeach()
    endforeach()
    set(uses_sockets FALSE)
    foreach(text ${texts})
      file(STRINGS ${text} hits REGEX "httplib")
      if(hits)
        set(uses_sockets TRUE)
      endif()
    endforeach()
    if(NOT uses_sockets)
      list(APPEND kept ${source})
    endif()
  endforeach()
  if(NOT kept)
    set(kept ${PROJECT_SOURCE_DIR}/cmake/web/NoTests.cpp)
  endif()
  set(${sources_var} ${kept} PARENT_SCOPE)
endfunction()

# emscripten's optimiser runs on node and needs Debian's acorn, wherever the build is started.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "env NODE_PATH=/usr/share/nodejs")

# The page is made once every target is declared (cmake/web/WebPage.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/WebPage.cmake)
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL mischief_web_page)
