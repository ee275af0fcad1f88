# The browser build of the `mischief` executable: the same target as on the desktop, with the
# app's web/ files in place of its same-named sources (app/web/main.cpp), linked to
# mischief.js + mischief.wasm + mischief.data next to the page of web/ in build/web/site.
function(mischief_web_page)
  set(site ${CMAKE_BINARY_DIR}/site)
  set(app ${PROJECT_SOURCE_DIR}/app)
  get_target_property(sources mischief SOURCES)
  set(platform_sources)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME)
    if(EXISTS ${app}/web/${name})
      list(APPEND platform_sources ${app}/web/${name})
    else()
      list(APPEND platform_sources ${source})
    endif()
  endforeach()
  set_property(TARGET mischief PROPERTY SOURCES ${platform_sources})
  set_target_properties(mischief PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site})

  # The game's data at the paths the game reads it from: the assets folder and the fonts.
  set(fonts /usr/share/fonts/truetype/dejavu)
  set(data ${PROJECT_SOURCE_DIR}/assets@${PROJECT_SOURCE_DIR}/assets
           ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf
           ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf)
  set(preload)
  foreach(item ${data})
    list(APPEND preload "SHELL:--preload-file ${item}")
  endforeach()
  set(pre_js ${PROJECT_SOURCE_DIR}/web/pre.js)
  target_link_options(mischief PRIVATE ${preload} "SHELL:--pre-js ${pre_js}"
    -lidbfs.js -sENVIRONMENT=web -sINITIAL_MEMORY=67108864
    -sEXPORTED_FUNCTIONS=_main,_mischief_play_script,_eng_run_frame
    -sEXPORTED_RUNTIME_METHODS=ccall)
  set_property(TARGET mischief APPEND PROPERTY LINK_DEPENDS ${pre_js})

  # The page itself, and the configuration the game fetches from the page's own origin.
  foreach(file index.html page.js)
    configure_file(${PROJECT_SOURCE_DIR}/web/${file} ${site}/${file} COPYONLY)
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/assets/remote-config.example.json
                 ${site}/remote-config.json COPYONLY)
  mischief_web_browser_test()
endfunction()

# The browser tests (web/test): the built page in headless Chromium, level one of butt slap by
# touch, and every kind's first level by the autoplay player. 77 means Chromium or
# playwright-core is missing (scripts/install-deps installs both).
function(mischief_web_browser_test)
  find_program(NODE_EXECUTABLE NAMES node nodejs REQUIRED)
  add_test(NAME browser_plays_level_one
           COMMAND ${NODE_EXECUTABLE} ${PROJECT_SOURCE_DIR}/web/test/browser-test.mjs
                   ${CMAKE_BINARY_DIR}/site ${CMAKE_BINARY_DIR})
  add_test(NAME browser_every_kind_clears
           COMMAND ${NODE_EXECUTABLE} ${PROJECT_SOURCE_DIR}/web/test/every-kind.mjs
                   ${CMAKE_BINARY_DIR}/site)
  set_tests_properties(browser_plays_level_one browser_every_kind_clears PROPERTIES
                       LABELS browser SKIP_RETURN_CODE 77 TIMEOUT 900)
endfunction()
