# The site any static host can serve (${CMAKE_BINARY_DIR}/site), made from the link's
# files by the build itself: `cmake --build` of the browser build folder makes it, and
# a changed input remakes only the steps after it.
#   1. The wasm in two parts (scripts/site/split-wasm.sh): what the start meets, as the
#      committed start profile names it, and the rest after the first frame.
#   2. Content-hashed names for the wasm's parts, the packed data and the scripts, with
#      the page naming them (scripts/site/site.py assemble); the service worker listing
#      every file (scripts/site/make-service-worker.py); a Brotli and a gzip copy beside
#      each file (scripts/site/site.py compress). A step that adds a file to the site
#      goes before the service worker.
set(SKYPUTT_SPLIT ${CMAKE_BINARY_DIR}/split)
set(SKYPUTT_SITE ${CMAKE_BINARY_DIR}/site)
set(SKYPUTT_START_PROFILE ${CMAKE_SOURCE_DIR}/src/app/web/start-profile.txt)
set(SITE_SCRIPTS ${CMAKE_SOURCE_DIR}/scripts/site)

# The link's wasm and symbol map are written with its script, skyputt.js.
add_custom_command(OUTPUT ${SKYPUTT_SPLIT}/skyputt.wasm ${SKYPUTT_SPLIT}/skyputt.deferred.wasm
  COMMAND ${SITE_SCRIPTS}/split-wasm.sh ${SKYPUTT_WEB_OUT}/skyputt.wasm
    ${SKYPUTT_WEB_OUT}/skyputt.js.symbols ${SKYPUTT_START_PROFILE} ${SKYPUTT_SPLIT}
  DEPENDS skyputt_web $<TARGET_FILE:skyputt_web> ${SKYPUTT_START_PROFILE}
    ${SITE_SCRIPTS}/split-wasm.sh ${SITE_SCRIPTS}/start-profile.py
  COMMENT "Splitting the wasm by the start profile")

add_custom_command(OUTPUT ${SKYPUTT_SITE}/index.html ${SKYPUTT_SITE}/service-worker.js
  COMMAND python3 ${SITE_SCRIPTS}/site.py assemble ${SKYPUTT_WEB_OUT} ${SKYPUTT_SITE} ${SKYPUTT_SPLIT}
  COMMAND python3 ${SITE_SCRIPTS}/make-service-worker.py ${SKYPUTT_SITE}
  COMMAND python3 ${SITE_SCRIPTS}/site.py compress ${SKYPUTT_SITE}
  DEPENDS ${SKYPUTT_SPLIT}/skyputt.wasm ${SKYPUTT_SPLIT}/skyputt.deferred.wasm
    skyputt_web $<TARGET_FILE:skyputt_web> ${PAGE_OUTPUTS}
    ${SITE_SCRIPTS}/site.py ${SITE_SCRIPTS}/make-service-worker.py
    ${CMAKE_SOURCE_DIR}/src/app/web/page/service-worker.js
  COMMENT "Assembling the site in ${SKYPUTT_SITE}")

add_custom_target(skyputt_site ALL DEPENDS ${SKYPUTT_SITE}/index.html ${SKYPUTT_SITE}/service-worker.js)
add_dependencies(skyputt_site skyputt_web skyputt_page)
