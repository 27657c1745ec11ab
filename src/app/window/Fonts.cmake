# The window's fonts, cut at build time to the letters the game can show (the
# scene's and the advert units' texts, the figures and signs, all of Latin-1):
# DejaVu's two faces come to about 20 KB each instead of 1.45 MB together.
# They are written into the build tree's data folder (<build>/share/skyputt/fonts,
# ${SKYPUTT_FONT_DIR}), where the desktop window finds them (app/DataFolder) and
# the install step takes them from; the browser build packs them in.
set(SKYPUTT_FONT_DIR ${CMAKE_BINARY_DIR}/share/skyputt/fonts)
set(SKYPUTT_FONT_SOURCE_DIR /usr/share/fonts/truetype/dejavu CACHE PATH
  "Folder of the whole DejaVu fonts the game's fonts are cut from")
set(SKYPUTT_FONT_NAMES DejaVuSans-Bold.ttf DejaVuSans.ttf)
set(font_sources "")
set(SKYPUTT_FONTS "")
foreach(name ${SKYPUTT_FONT_NAMES})
  list(APPEND font_sources ${SKYPUTT_FONT_SOURCE_DIR}/${name})
  list(APPEND SKYPUTT_FONTS ${SKYPUTT_FONT_DIR}/${name})
endforeach()
set(font_texts ${CMAKE_SOURCE_DIR}/assets/scene.json ${CMAKE_SOURCE_DIR}/assets/adverts.json)
add_custom_command(OUTPUT ${SKYPUTT_FONTS}
  COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/site/subset-fonts.py ${SKYPUTT_FONT_DIR} ${font_sources}
    --texts ${font_texts}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/site/subset-fonts.py ${font_sources} ${font_texts}
  COMMENT "Cutting the fonts to the game's letters")
add_custom_target(skyputt_fonts ALL DEPENDS ${SKYPUTT_FONTS})


# The browser's data folder is the page's packed /assets (app/DataFolder).
set(SKYPUTT_FONT_RUNTIME_DIR /assets/fonts)
