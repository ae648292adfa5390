# The screen font is made at build time from the console font by tools/fontgen.
set(QEN_FONT_FILE "/usr/share/consolefonts/Uni2-VGA8.psf.gz" CACHE FILEPATH
  "The gzip-compressed 8x8 PSF1 console font the screen font is made from")
if(NOT EXISTS "${QEN_FONT_FILE}")
  message(FATAL_ERROR "The console font ${QEN_FONT_FILE} is missing. "
    "Install the Debian package console-setup-linux, or set QEN_FONT_FILE.")
endif()

set(QEN_FONT_PSF ${CMAKE_CURRENT_BINARY_DIR}/font_8x8.psf)
set(QEN_FONT_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/font_8x8.cpp)
add_custom_command(OUTPUT ${QEN_FONT_SOURCE}
  COMMAND sh -c "gzip -dc \"$0\" > \"$1\"" ${QEN_FONT_FILE} ${QEN_FONT_PSF}
  COMMAND fontgen ${QEN_FONT_PSF} ${QEN_FONT_SOURCE}
  DEPENDS ${QEN_FONT_FILE} fontgen
  COMMENT "Making the screen font from ${QEN_FONT_FILE}"
  VERBATIM)
target_sources(qen_platform PRIVATE ${QEN_FONT_SOURCE})
