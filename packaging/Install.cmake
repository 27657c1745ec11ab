# `cmake --install`: the program, its data folder, the menu entry, AppStream
# metadata, icons, the manual page and the copyright notes, in the usual places
# under the prefix; and the Debian package made from them (`cpack -G DEB`, or
# scripts/entry/package.sh).
include(GNUInstallDirs)
set(SKYPUTT_APP_ID io.github.skyputt.Skyputt)
# No home page yet: the package and the metainfo name none until there is one.
set(SKYPUTT_MAINTAINER "Skyputt developers <maintainers@skyputt.invalid>" CACHE STRING
  "Name and address of the package's maintainer")
# The game's own code is MIT (LICENSE); what the program also carries keeps its
# own licence, listed in packaging/copyright: the DejaVu fonts' Bitstream Vera
# licence, stb (public domain or MIT), nlohmann/json and GLM (MIT). Bullet is
# Debian's shared library, with its own package's copyright.
set(SKYPUTT_LICENSE "MIT AND Bitstream-Vera AND (MIT OR Unlicense)")
set(SKYPUTT_RELEASE_DATE 2026-12-25)
set(SKYPUTT_RELEASE_DATE_RFC2822 "Fri, 25 Dec 2026 12:00:00 +0000")
set(SKYPUTT_GENERATED ${CMAKE_BINARY_DIR}/packaging)
# The game's own data; Debian's package keeps it where Debian keeps games' data
# (share/games/skyputt beside games/skyputt: scripts/entry/package.sh).
set(SKYPUTT_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/skyputt CACHE STRING
  "Folder of the game's data under the prefix")

# An installed program finds its data from its own folder: tell it the way there.
file(RELATIVE_PATH SKYPUTT_INSTALLED_DATA /${CMAKE_INSTALL_BINDIR} /${SKYPUTT_INSTALL_DATA_DIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/DataFolder.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS SKYPUTT_INSTALLED_DATA="${SKYPUTT_INSTALLED_DATA}")

install(TARGETS skyputt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${SKYPUTT_BUILD_DATA_DIR}/ DESTINATION ${SKYPUTT_INSTALL_DATA_DIR})

# Icons: drawn by scripts/site/make-icon.py at the menu's sizes and the largest one.
set(SKYPUTT_ICON_OUTPUTS "")
foreach(size 64 128 256 512)
  set(icon ${SKYPUTT_GENERATED}/icons/${size}x${size}/${SKYPUTT_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SKYPUTT_GENERATED}/icons/${size}x${size}
    COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/site/make-icon.py ${size} ${icon}
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/site/make-icon.py)
  list(APPEND SKYPUTT_ICON_OUTPUTS ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page, made from the program's own --help, compressed as Debian keeps them.
# Its FILES name where this install puts the program and its data: the package's
# prefix is /usr, a plain install's the one it was configured with.
option(SKYPUTT_DEBIAN_PACKAGE "The install makes the Debian package (scripts/entry/package.sh)" OFF)
if(SKYPUTT_DEBIAN_PACKAGE)
  set(SKYPUTT_MAN_PREFIX /usr)
else()
  set(SKYPUTT_MAN_PREFIX ${CMAKE_INSTALL_PREFIX})
endif()
set(SKYPUTT_MAN ${SKYPUTT_GENERATED}/skyputt.6.gz)
add_custom_command(OUTPUT ${SKYPUTT_MAN}
  COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/package/make-manpage.py $<TARGET_FILE:skyputt>
    ${PROJECT_VERSION} ${SKYPUTT_RELEASE_DATE} ${SKYPUTT_GENERATED}/skyputt.6
    ${SKYPUTT_MAN_PREFIX}/${CMAKE_INSTALL_BINDIR} ${SKYPUTT_MAN_PREFIX}/${SKYPUTT_INSTALL_DATA_DIR}
  COMMAND gzip -9nf ${SKYPUTT_GENERATED}/skyputt.6
  DEPENDS skyputt ${CMAKE_SOURCE_DIR}/scripts/package/make-manpage.py)
install(FILES ${SKYPUTT_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

configure_file(${CMAKE_SOURCE_DIR}/packaging/${SKYPUTT_APP_ID}.metainfo.xml.in
  ${SKYPUTT_GENERATED}/${SKYPUTT_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${SKYPUTT_GENERATED}/changelog @ONLY)
set(SKYPUTT_CHANGELOG ${SKYPUTT_GENERATED}/changelog.gz)
add_custom_command(OUTPUT ${SKYPUTT_CHANGELOG}
  COMMAND gzip -9nc ${SKYPUTT_GENERATED}/changelog > ${SKYPUTT_CHANGELOG}
  DEPENDS ${SKYPUTT_GENERATED}/changelog)
add_custom_target(skyputt_install_files ALL
  DEPENDS ${SKYPUTT_ICON_OUTPUTS} ${SKYPUTT_MAN} ${SKYPUTT_CHANGELOG})

install(FILES ${CMAKE_SOURCE_DIR}/packaging/${SKYPUTT_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SKYPUTT_GENERATED}/${SKYPUTT_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${SKYPUTT_CHANGELOG}
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Lintian's overrides name the package's own paths: only the package carries them.
if(SKYPUTT_DEBIAN_PACKAGE)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME skyputt)
endif()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skyputt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${SKYPUTT_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SKYPUTT_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack indents the lines after the first and writes an empty one as " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "golf arcade game of floating platforms
Skyputt is a casual 3D game made for touch screens. Drag like a slingshot:
a dotted line previews the flight, and on release a golf stick swings and
the ball flies to the next floating platform. Landings are rated by the ring
of the target the ball hits, skipping platforms multiplies the points, and a
fall ends the game.

Story mode plays twenty prepared levels; endless mode spawns platforms
without end. Points become coins for ball skins and golf sticks, and
progress is saved.")
include(CPack)
