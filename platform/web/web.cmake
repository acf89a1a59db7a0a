# The web half of the platform layer: the toolkit compiled by emscripten
# (configured with emcmake; scripts/web.sh does it all) against upstream
# SDL 1.2 built for the web on its dummy video driver, installed under
# PADKIT_WEB_SDL. The web half takes the desktop half's key script, fonts
# and files as they are and replaces its window and keyboard.
set(PADKIT_WEB_SDL "" CACHE PATH "Install prefix of SDL 1.2 built for the web")
if(NOT EXISTS "${PADKIT_WEB_SDL}/lib/libSDL.a")
  message(FATAL_ERROR "PADKIT_WEB_SDL must name an install of SDL 1.2 built for the web (scripts/web.sh)")
endif()
set(PADKIT_TESTS OFF)
set(PADKIT_BENCH OFF)
add_library(SDL::SDL STATIC IMPORTED)
# <SDL/SDL.h> and <SDL.h> both name this SDL, never emscripten's own.
set_target_properties(SDL::SDL PROPERTIES
  IMPORTED_LOCATION "${PADKIT_WEB_SDL}/lib/libSDL.a"
  INTERFACE_INCLUDE_DIRECTORIES "${PADKIT_WEB_SDL}/include;${PADKIT_WEB_SDL}/include/SDL")
file(GLOB PADKIT_PLATFORM_EXTRA_SOURCES CONFIGURE_DEPENDS platform/host/*.cpp)
list(FILTER PADKIT_PLATFORM_EXTRA_SOURCES EXCLUDE REGEX "/(video|keypad_live)\\.cpp$")
set(CMAKE_EXECUTABLE_SUFFIX ".html")

# Every program linked with the toolkit becomes a page: the key waits yield
# to the browser (ASYNCIFY), the status reaches the page at the end
# (EXIT_RUNTIME), page.js sets the page up.
set(PADKIT_WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/platform/web)
set(PADKIT_WEB_LINK_OPTIONS
  -sASYNCIFY -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sMINIFY_HTML=0
  "SHELL:--shell-file ${PADKIT_WEB_DIR}/shell.html" "SHELL:--pre-js ${PADKIT_WEB_DIR}/page.js")
