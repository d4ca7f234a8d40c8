# The browser build: the same game, drawn through SDL2 on a page. Included from the top-level
# CMakeLists.txt when configured with emcmake; scripts/web drives it.
set(BRIGHTOWL_WEB_DEPS "${CMAKE_SOURCE_DIR}/build-web/deps/prefix" CACHE PATH "wasm SDL2 libraries")
set(SDL2_DIR "${BRIGHTOWL_WEB_DEPS}/lib/cmake/SDL2")
set(SDL2_image_DIR "${BRIGHTOWL_WEB_DEPS}/lib/cmake/SDL2_image")
set(SDL2_mixer_DIR "${BRIGHTOWL_WEB_DEPS}/lib/cmake/SDL2_mixer")
set(SDL2_ttf_DIR "${BRIGHTOWL_WEB_DEPS}/lib/cmake/SDL2_ttf")
set(freetype_DIR "${BRIGHTOWL_WEB_DEPS}/lib/cmake/freetype")
list(APPEND CMAKE_FIND_ROOT_PATH "${BRIGHTOWL_WEB_DEPS}")
find_package(SDL2 CONFIG REQUIRED)
# The add-on libraries' package files ask for dependencies they were built without (stb_image
# does their PNG and JPEG): link the archives as they are.

# nlohmann-json is header-only: take Debian's headers alone, not the rest of /usr/include.
set(web_include "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${web_include}")
file(CREATE_LINK /usr/include/nlohmann "${web_include}/nlohmann" SYMBOLIC)

file(GLOB_RECURSE web_sources CONFIGURE_DEPENDS
  src/engine/*.cpp src/app/*.cpp src/quiz/*.cpp src/games/*.cpp src/ads/*.cpp src/promo/*.cpp
  src/parent/*.cpp src/feeding/*.cpp src/scenes/*.cpp src/speech/*.cpp src/driver/*.cpp src/learning/*.cpp)
# Downloads go through the browser's fetch instead of libcurl; the driver only answers the page's
# look-only questions (its tests ask them); speech on the page is the browser's own.
list(FILTER web_sources EXCLUDE REGEX "src/engine/downloads/DownloadCurl\\.cpp$")
list(FILTER web_sources EXCLUDE REGEX "src/engine/sdl/Flite.*\\.cpp$")
# The page has no threads and no libjpeg or libpng: its pictures decode on the frame (SdlImageCodec).
list(FILTER web_sources EXCLUDE REGEX "src/engine/sdl/(DesktopImageCodec|PictureDecodeThread)\\.cpp$")
list(APPEND web_sources src/web_main.cpp)

# The page's sounds: Ogg Opus made from the same WAV files, the list of them and the "start"
# family inside the data file, the rest beside the page for fetching (scripts/web copies them).
file(GLOB_RECURSE web_wavs CONFIGURE_DEPENDS assets/audio/*.wav)
set(web_sounds "${CMAKE_BINARY_DIR}/sounds")
add_custom_command(OUTPUT "${web_sounds}/sounds.json"
  COMMAND "${CMAKE_SOURCE_DIR}/tools/encode_ogg.sh" "${web_sounds}"
  DEPENDS ${web_wavs} "${CMAKE_SOURCE_DIR}/tools/encode_ogg.sh" VERBATIM)

# The page's fonts: Andika cut down to the Latin letters, punctuation and signs a child can be
# shown (a tenth of the size); the desktop keeps the whole font. Debian's fontTools, which lives
# with Debian's own Python.
find_program(WEB_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(web_fonts "${CMAKE_BINARY_DIR}/fonts")
set(web_font_letters "U+0020-007E,U+00A0-017F,U+2000-206F,U+20AC,U+2190-2199,U+2212,U+2215,U+FFFD")
foreach(style Regular Bold)
  add_custom_command(OUTPUT "${web_fonts}/Andika-${style}.ttf"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${web_fonts}"
    COMMAND "${WEB_FONT_PYTHON}" -m fontTools.subset "/usr/share/fonts/truetype/andika/Andika-${style}.ttf"
      "--unicodes=${web_font_letters}" "--layout-features=*" "--output-file=${web_fonts}/Andika-${style}.ttf"
    DEPENDS "/usr/share/fonts/truetype/andika/Andika-${style}.ttf" VERBATIM)
  list(APPEND web_font_files "${web_fonts}/Andika-${style}.ttf")
endforeach()
add_custom_target(brightowl_web_files DEPENDS "${web_sounds}/sounds.json" ${web_font_files})

add_executable(brightowl_web ${web_sources})
add_dependencies(brightowl_web brightowl_web_files)
set_property(TARGET brightowl_web APPEND PROPERTY LINK_DEPENDS "${web_sounds}/sounds.json" ${web_font_files})
set_target_properties(brightowl_web PROPERTIES OUTPUT_NAME brightowl SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/page")
target_include_directories(brightowl_web PRIVATE src "${web_include}")
target_compile_definitions(brightowl_web PRIVATE BRIGHTOWL_ASSET_DIR="/assets" BRIGHTOWL_WEB=1)
target_compile_options(brightowl_web PRIVATE -Wall -Wno-missing-field-initializers -fexceptions)
target_include_directories(brightowl_web PRIVATE "${BRIGHTOWL_WEB_DEPS}/include/SDL2" "${BRIGHTOWL_WEB_DEPS}/include")
target_link_libraries(brightowl_web PRIVATE "${BRIGHTOWL_WEB_DEPS}/lib/libSDL2_ttf.a"
  "${BRIGHTOWL_WEB_DEPS}/lib/libSDL2_image.a" "${BRIGHTOWL_WEB_DEPS}/lib/libSDL2_mixer.a"
  "${BRIGHTOWL_WEB_DEPS}/lib/libfreetype.a" "${BRIGHTOWL_WEB_DEPS}/lib/libsqlite3.a" "${BRIGHTOWL_WEB_DEPS}/lib/libopusfile.a"
  "${BRIGHTOWL_WEB_DEPS}/lib/libopus.a" "${BRIGHTOWL_WEB_DEPS}/lib/libogg.a" SDL2::SDL2-static idbfs.js)
# The game's loop sleeps on the event queue between frames; asyncify turns those sleeps into
# returns to the browser, so the loop is the same as on the desktop.
target_link_options(brightowl_web PRIVATE -fexceptions -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sFETCH=1 -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=[FS,ccall,cwrap] -sENVIRONMENT=web
  "--js-library=${CMAKE_SOURCE_DIR}/web/library.js"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets" "--exclude-file=${CMAKE_SOURCE_DIR}/assets/audio"
  "--preload-file=${web_sounds}/with-page@/assets" "--preload-file=${web_sounds}/sounds.json@/assets/sounds.json"
  "--preload-file=${web_fonts}/Andika-Regular.ttf@/usr/share/fonts/truetype/andika/Andika-Regular.ttf"
  "--preload-file=${web_fonts}/Andika-Bold.ttf@/usr/share/fonts/truetype/andika/Andika-Bold.ttf"
  "--exclude-file=*.md" "--exclude-file=${CMAKE_SOURCE_DIR}/assets/publisher")
