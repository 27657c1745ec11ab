#The game 's version that a recorded run carries: the project' s version and the
#start of a SHA - 256 over what the simulation is made of(the runtime's, the
#game 's and the content loader' s sources and the shipped scene).The window,
#the browser host, the bot and the command line are left out : they feed the
#simulation touches, which the run holds.Two builds of the same source, native
# or wasm, get the same text; any change to the simulation's code gives another,
#so a run is replayed only where it plays alike.
#
#As a script(cmake - P) it writes OUT; included, it adds the step to skyputt_app.
if (CMAKE_SCRIPT_MODE_FILE)
  file(STRINGS "${LIST}" files)
  set(all "")
  foreach(file ${files})
    file(READ "${SOURCE_DIR}/${file}" text HEX)
    string(APPEND all "${file}:${text};")
  endforeach()
  string(SHA256 hash "${all}")
  string(SUBSTRING "${hash}" 0 10 hash)
  set(text "// Made by src/app/replay/GameVersion.cmake; do not edit.\n#define SKYPUTT_GAME_VERSION \"${VERSION}+${hash}\"\n")
  if(EXISTS "${OUT}")
    file(READ "${OUT}" old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE "${OUT}" "${text}")
  endif()
  return()
endif()

file(GLOB_RECURSE SKYPUTT_SIMULATION_FILES CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/src/platform/*.h ${CMAKE_SOURCE_DIR}/src/platform/*.cpp
  ${CMAKE_SOURCE_DIR}/src/game/*.h ${CMAKE_SOURCE_DIR}/src/game/*.cpp
  ${CMAKE_SOURCE_DIR}/src/content/*.h ${CMAKE_SOURCE_DIR}/src/content/*.cpp)
list(APPEND SKYPUTT_SIMULATION_FILES assets/scene.json)
list(SORT SKYPUTT_SIMULATION_FILES)
set(version_dir ${CMAKE_BINARY_DIR}/generated/app/replay)
string(REPLACE ";" "\n" version_list "${SKYPUTT_SIMULATION_FILES}")
file(WRITE ${version_dir}/simulation-files.txt.new "${version_list}\n")
configure_file(${version_dir}/simulation-files.txt.new ${version_dir}/simulation-files.txt COPYONLY)
list(TRANSFORM SKYPUTT_SIMULATION_FILES PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE version_inputs)
add_custom_command(
  OUTPUT ${version_dir}/GameVersionText.h
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DLIST=${version_dir}/simulation-files.txt
    -DVERSION=${PROJECT_VERSION} -DOUT=${version_dir}/GameVersionText.h
    -P ${CMAKE_SOURCE_DIR}/src/app/replay/GameVersion.cmake
  DEPENDS ${version_inputs} ${version_dir}/simulation-files.txt
    ${CMAKE_SOURCE_DIR}/src/app/replay/GameVersion.cmake
  COMMENT "The game's version of the simulation's sources")
add_custom_target(skyputt_game_version DEPENDS ${version_dir}/GameVersionText.h)
add_dependencies(skyputt_app skyputt_game_version)
target_include_directories(skyputt_app PRIVATE ${CMAKE_BINARY_DIR}/generated)
