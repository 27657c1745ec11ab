# The browser build: the game, the window app's drawing and sound (GL ES 3.0 on
# WebGL 2, OpenAL on Web Audio) and the browser host, with the scene and fonts
# packed in, and the page beside it in ${SKYPUTT_WEB_OUT}; then the site folder made from
# them (WebSite.cmake).
set(SKYPUTT_WEB_OUT ${CMAKE_BINARY_DIR}/out)
file(GLOB_RECURSE WEB_WINDOW_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/window/*.cpp)
list(FILTER WEB_WINDOW_SOURCES EXCLUDE REGEX "/(SdlWindow|SdlRumble|SdlPads|WindowRunner)\\.cpp$")
file(GLOB_RECURSE WEB_HOST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)

add_executable(skyputt_web ${WEB_WINDOW_SOURCES} ${WEB_HOST_SOURCES})
set_target_properties(skyputt_web PROPERTIES OUTPUT_NAME skyputt SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${SKYPUTT_WEB_OUT})
target_compile_options(skyputt_web PRIVATE ${SKYPUTT_WARNINGS})
target_link_libraries(skyputt_web PRIVATE skyputt_app)

# The JSON files go in without the spaces between their tokens: fewer characters
# for the reader to walk at start (scripts/site/pack-json.py; every value stays as written).
set(PACKED "")
set(PACKED_JSON "")
foreach(name scene.json adverts.json)
  set(packed ${CMAKE_BINARY_DIR}/packed/${name})
  add_custom_command(OUTPUT ${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packed
    COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/site/pack-json.py ${CMAKE_SOURCE_DIR}/assets/${name} ${packed}
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/site/pack-json.py ${CMAKE_SOURCE_DIR}/assets/${name})
  list(APPEND PACKED ${packed}@/assets/${name})
  list(APPEND PACKED_JSON ${packed})
endforeach()
add_custom_target(skyputt_packed_json DEPENDS ${PACKED_JSON})
foreach(font ${SKYPUTT_FONTS})  # the subset fonts (Fonts.cmake), in the page's data folder
  get_filename_component(name ${font} NAME)
  list(APPEND PACKED ${font}@${SKYPUTT_FONT_RUNTIME_DIR}/${name})
endforeach()
set(PACK_FLAGS "")
foreach(entry ${PACKED})
  list(APPEND PACK_FLAGS "SHELL:--preload-file ${entry}")
endforeach()
target_link_options(skyputt_web PRIVATE
  ${PACK_FLAGS}
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_skyputt_report,_skyputt_save,_skyputt_leave,_skyputt_stop,_skyputt_start_step
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,addRunDependency,removeRunDependency
  # skyputt.js.symbols, the functions' names (the wasm itself has none): the split
  # finds the start profile's functions by them.
  --emit-symbol-map
  -lopenal)
set_property(TARGET skyputt_web APPEND PROPERTY LINK_DEPENDS ${PACKED_JSON} ${SKYPUTT_FONTS})
add_dependencies(skyputt_web skyputt_fonts skyputt_packed_json)

# The page, its manifest and icons.
set(PAGE_FILES index.html page.js manifest.webmanifest)
set(PAGE_OUTPUTS "")
foreach(name ${PAGE_FILES})
  add_custom_command(OUTPUT ${SKYPUTT_WEB_OUT}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/src/app/web/page/${name} ${SKYPUTT_WEB_OUT}/${name}
    DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/page/${name})
  list(APPEND PAGE_OUTPUTS ${SKYPUTT_WEB_OUT}/${name})
endforeach()
foreach(size 192 512)
  add_custom_command(OUTPUT ${SKYPUTT_WEB_OUT}/icon-${size}.png
    COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/site/make-icon.py ${size} ${SKYPUTT_WEB_OUT}/icon-${size}.png
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/site/make-icon.py)
  list(APPEND PAGE_OUTPUTS ${SKYPUTT_WEB_OUT}/icon-${size}.png)
endforeach()
# The same drawing inside the circle a phone's icon mask keeps.
add_custom_command(OUTPUT ${SKYPUTT_WEB_OUT}/icon-maskable-512.png
  COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/site/make-icon.py 512 ${SKYPUTT_WEB_OUT}/icon-maskable-512.png --maskable
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/site/make-icon.py)
list(APPEND PAGE_OUTPUTS ${SKYPUTT_WEB_OUT}/icon-maskable-512.png)
add_custom_target(skyputt_page ALL DEPENDS ${PAGE_OUTPUTS})

include(${CMAKE_CURRENT_LIST_DIR}/WebSite.cmake)

# The headless game for node (skyputt-headless.js): the browser's game and physics
# objects, the command line of `skyputt --headless`, the machine's own files. A
# script records and replays the browser's simulation with it.
add_executable(skyputt_headless_node ${CMAKE_SOURCE_DIR}/src/app/main/HeadlessMain.cpp)
set_target_properties(skyputt_headless_node PROPERTIES OUTPUT_NAME skyputt-headless SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_compile_options(skyputt_headless_node PRIVATE ${SKYPUTT_WARNINGS})
target_link_libraries(skyputt_headless_node PRIVATE skyputt_app)
target_link_options(skyputt_headless_node PRIVATE
  -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/app/web/headless-pre.js")
set_property(TARGET skyputt_headless_node APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/app/web/headless-pre.js)
