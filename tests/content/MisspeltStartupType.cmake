# The start-up table keys its rows by the component types, so a misspelt or
# renamed type must stop the build. This plants one in a copy of the table,
# game::PlatformSpawnr, and the test passes only when the compiler refuses the
# copy for that name. The copies are compiled on their own (never by the normal
# build) and need nothing built first.
set(STARTUP_TABLE ${CMAKE_SOURCE_DIR}/src/content/StartupOrder.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${STARTUP_TABLE})
file(READ ${STARTUP_TABLE} startup_table)
string(REPLACE "RankFor<game::PlatformSpawner>" "RankFor<game::PlatformSpawnr>" planted
  "${startup_table}")
if(planted STREQUAL startup_table)
  message(FATAL_ERROR "${STARTUP_TABLE} has no row RankFor<game::PlatformSpawner> to misspell")
endif()
# The control is the table as it is, built with the same flags first: the plant
# must be the only reason the second build fails.
set(PLANTED_DIR ${CMAKE_BINARY_DIR}/planted)
file(WRITE ${PLANTED_DIR}/StartupOrderControl.cpp "${startup_table}")
file(WRITE ${PLANTED_DIR}/StartupOrderMisspelt.cpp "${planted}")
foreach(copy control misspelt)
  set(target startup_order_${copy})
  if(copy STREQUAL "control")
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${PLANTED_DIR}/StartupOrderControl.cpp)
  else()
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${PLANTED_DIR}/StartupOrderMisspelt.cpp)
  endif()
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${SKYPUTT_PHYSICS} ${SKYPUTT_HEADER_LIBRARIES})
  target_compile_definitions(${target} PRIVATE GLM_FORCE_RADIANS GLM_ENABLE_EXPERIMENTAL)
endforeach()
add_test(NAME StartupOrder.AMisspeltTypeFailsToBuild
  COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR}
    --target startup_order_control startup_order_misspelt)
# The exit code alone would pass on any failure; the compiler must name the plant.
set_tests_properties(StartupOrder.AMisspeltTypeFailsToBuild PROPERTIES
  PASS_REGULAR_EXPRESSION "error: [^\n]*PlatformSpawnr")
