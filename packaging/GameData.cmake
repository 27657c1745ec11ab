# The build tree's data folder, <build>/share/skyputt, laid out as an installed
# one: the game finds it beside its program (src/app/DataFolder.cpp), so a moved
# build folder still runs, and `cmake --install` copies it whole.
set(SKYPUTT_BUILD_DATA_DIR ${CMAKE_BINARY_DIR}/share/skyputt)
# The window's fonts are cut into its fonts/ folder by src/app/window/Fonts.cmake.

file(GLOB SKYPUTT_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.json)
set(SKYPUTT_DATA_OUTPUTS "")
foreach(file ${SKYPUTT_DATA_FILES})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${SKYPUTT_BUILD_DATA_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${SKYPUTT_BUILD_DATA_DIR}/${name}
    DEPENDS ${file})
  list(APPEND SKYPUTT_DATA_OUTPUTS ${SKYPUTT_BUILD_DATA_DIR}/${name})
endforeach()
add_custom_target(skyputt_data ALL DEPENDS ${SKYPUTT_DATA_OUTPUTS})
add_dependencies(skyputt_data skyputt_fonts)
add_dependencies(skyputt skyputt_data)
