# What the browser build links against. Bullet is built for WebAssembly from
# Debian's source package (scripts/entry/build-web.sh passes where it lies); JSON, glm
# and stb are header-only, taken from Debian's packages through a folder of links
# so that no other system header reaches the WebAssembly compiler.
if(NOT SKYPUTT_WEB_BULLET)
  message(FATAL_ERROR "SKYPUTT_WEB_BULLET: the folder of Bullet built for the browser "
                      "(scripts/entry/build-web.sh builds it)")
endif()

set(SKYPUTT_WEB_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${SKYPUTT_WEB_HEADERS})
foreach(name nlohmann glm stb)
  if(NOT EXISTS /usr/include/${name})
    message(FATAL_ERROR "/usr/include/${name} is missing (scripts/entry/setup.sh installs it)")
  endif()
  file(CREATE_LINK /usr/include/${name} ${SKYPUTT_WEB_HEADERS}/${name} SYMBOLIC)
endforeach()

add_library(skyputt_web_physics INTERFACE)
target_include_directories(skyputt_web_physics SYSTEM INTERFACE ${SKYPUTT_WEB_BULLET}/include)
target_link_libraries(skyputt_web_physics INTERFACE
  ${SKYPUTT_WEB_BULLET}/lib/libBulletDynamics.a
  ${SKYPUTT_WEB_BULLET}/lib/libBulletCollision.a
  ${SKYPUTT_WEB_BULLET}/lib/libLinearMath.a)
add_library(skyputt_web_headers INTERFACE)
target_include_directories(skyputt_web_headers SYSTEM INTERFACE ${SKYPUTT_WEB_HEADERS}
  ${CMAKE_SOURCE_DIR}/src/app/web/compat)

set(SKYPUTT_PHYSICS skyputt_web_physics)
set(SKYPUTT_HEADER_LIBRARIES skyputt_web_headers)
# C++ exceptions carry the game's failures (a callback's error is logged, the frame goes on).
# WebAssembly's own exceptions cost nothing until one is thrown; emscripten's JavaScript
# ones route every call that may throw through a JavaScript trampoline.
option(SKYPUTT_WEB_WASM_EXCEPTIONS "WebAssembly exception handling (else JavaScript's)" ON)
if(SKYPUTT_WEB_WASM_EXCEPTIONS)
  set(SKYPUTT_WEB_EXCEPTIONS -fwasm-exceptions)
else()
  set(SKYPUTT_WEB_EXCEPTIONS -fexceptions)
endif()
add_compile_options(${SKYPUTT_WEB_EXCEPTIONS})
# The game's coroutines run on the Coroutines TS here (see compat/coroutine).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(${SKYPUTT_WEB_EXCEPTIONS})
