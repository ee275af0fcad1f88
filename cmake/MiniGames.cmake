# Declares the library of one mini-game kind from the sources of its folder:
#   mischief_minigame(ButtSlap DEPS eng_physics)
# makes game_minigame_<folder>, linked to what every kind uses plus DEPS, and adds the kind to
# the build's kind list: the folder's MISCHIEF_KIND(ButtSlap, ...) line defines
# mischief::RegisterButtSlap(), which RegisterAllKinds() (game_kinds) calls.
function(mischief_minigame kind)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(target game_minigame_${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC game_core game_toolkit game_content game_automation
                        game_services eng_fx eng_anim eng_render eng_ui eng_audio ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY MISCHIEF_KINDS ${kind})
  set_property(GLOBAL APPEND PROPERTY MISCHIEF_KIND_TARGETS ${target})
endfunction()

# The library that registers every declared kind: game_kinds, with RegisterAllKinds()
# (game/minigames/KindList.h). Called once, after every kind folder is added.
function(mischief_kind_list)
  get_property(kinds GLOBAL PROPERTY MISCHIEF_KINDS)
  get_property(targets GLOBAL PROPERTY MISCHIEF_KIND_TARGETS)
  list(SORT kinds)
  set(decls "")
  set(calls "")
  foreach(kind ${kinds})
    string(APPEND decls "void Register${kind}();\n")
    string(APPEND calls "  Register${kind}();\n")
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/KindList.cpp)
  file(CONFIGURE OUTPUT ${out} CONTENT "// Made by CMake from the kinds in game/minigames.
#include \"game/minigames/KindList.h\"

namespace mischief {
${decls}
void RegisterAllKinds() {
${calls}}

}  // namespace mischief
")
  add_library(game_kinds STATIC ${out})
  target_include_directories(game_kinds PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(game_kinds PUBLIC ${targets})
endfunction()
