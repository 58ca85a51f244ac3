# The game alone, for the browser (Emscripten) and for Windows (MinGW-w64): the libraries come
# from the prefix scripts/build-deps fills, static; the content pack, the tool, the tests and
# the packages stay with the native build, since the pack is the same on every system.
if(EMSCRIPTEN)
  # Only the libraries' prefix: the build machine's own .pc files (its SDL2_mixer among them) name
  # its system folders, whose headers are not the browser's. Set here, so a reconfigure keeps it.
  set(ENV{PKG_CONFIG_LIBDIR} "${CMAKE_PREFIX_PATH}/lib/pkgconfig:${CMAKE_PREFIX_PATH}/share/pkgconfig")
endif()
find_package(PkgConfig REQUIRED)
find_package(EXPAT REQUIRED)
find_package(PNG REQUIRED)
pkg_check_modules(SDL2 REQUIRED sdl2)
# SDL2_mixer's CMake build installs no pkg-config file for Windows: the library and its codec
# are found directly there.
pkg_check_modules(SDL2_MIXER QUIET SDL2_mixer)
if(NOT SDL2_MIXER_FOUND)
  find_library(TW_SDL2_MIXER_LIBRARY SDL2_mixer REQUIRED)
  pkg_check_modules(TW_VORBISFILE REQUIRED vorbisfile)
  set(SDL2_MIXER_STATIC_LIBRARIES ${TW_SDL2_MIXER_LIBRARY} ${TW_VORBISFILE_STATIC_LIBRARIES})
  set(SDL2_MIXER_STATIC_LIBRARY_DIRS ${TW_VORBISFILE_STATIC_LIBRARY_DIRS})
endif()
# The desktop audio reads an effect's length from its Ogg pages with vorbisfile.
pkg_check_modules(TW_VORBIS REQUIRED vorbisfile)
add_library(tw_vorbis INTERFACE)
target_include_directories(tw_vorbis INTERFACE ${TW_VORBIS_STATIC_INCLUDE_DIRS})
target_link_directories(tw_vorbis INTERFACE ${TW_VORBIS_STATIC_LIBRARY_DIRS})
target_link_libraries(tw_vorbis INTERFACE ${TW_VORBIS_STATIC_LIBRARIES})
add_library(PkgConfig::VORBIS ALIAS tw_vorbis)
find_path(SQUISH_INCLUDE_DIR squish.h REQUIRED)
find_library(SQUISH_LIBRARY squish REQUIRED)

# The libraries' own static link lines (SDL's system libraries, the mixer's codecs).
add_library(tw_sdl2 INTERFACE)
target_include_directories(tw_sdl2 INTERFACE ${SDL2_MIXER_STATIC_INCLUDE_DIRS} ${SDL2_STATIC_INCLUDE_DIRS})
target_link_directories(tw_sdl2 INTERFACE ${SDL2_MIXER_STATIC_LIBRARY_DIRS} ${SDL2_STATIC_LIBRARY_DIRS})
target_link_libraries(tw_sdl2 INTERFACE ${SDL2_MIXER_STATIC_LIBRARIES} ${SDL2_STATIC_LIBRARIES})
add_library(PkgConfig::SDL2 ALIAS tw_sdl2)
add_library(PkgConfig::SDL2_MIXER ALIAS tw_sdl2)
if(WIN32)
  # Static expat and SDL without their import declarations.
  target_compile_definitions(EXPAT::EXPAT INTERFACE XML_STATIC)
  # C99 printf formats (%zu, %lld) in MinGW's C library.
  add_compile_definitions(__USE_MINGW_ANSI_STDIO=1)
  find_package(OpenGL REQUIRED)
else()
  add_library(tw_no_gl INTERFACE)
  add_library(OpenGL::GL ALIAS tw_no_gl)
endif()

# The header-only libraries come from the build machine's Debian packages (headers are the same on
# every system); only their own folders are put on the include path, never /usr/include.
set(TW_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${TW_HOST_HEADERS})
file(CREATE_LINK /usr/include/nlohmann ${TW_HOST_HEADERS}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${TW_HOST_HEADERS})

add_subdirectory(src/core)
target_include_directories(tumblewick_core PRIVATE /usr/include/stb)
target_sources(tumblewick_core PRIVATE ${CMAKE_SOURCE_DIR}/cmake/cross/stb_image.cpp)
target_include_directories(tumblewick_core PRIVATE ${SQUISH_INCLUDE_DIR})
target_link_libraries(tumblewick_core PUBLIC ${SQUISH_LIBRARY})
add_subdirectory(src/platform)
add_subdirectory(src/main)
