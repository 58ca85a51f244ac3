# The game as WebAssembly: tumblewick.js, tumblewick.wasm and the content pack tumblewick.data,
# which the page downloads beside them (scripts/web stages the pack into TW_WEB_PACK).
set(TW_WEB_PACK "" CACHE PATH "Folder holding the content pack as the page mounts it (data/, packs/)")
if(NOT TW_WEB_PACK)
  message(FATAL_ERROR "TW_WEB_PACK names the staged content pack (scripts/web sets it)")
endif()
add_executable(tumblewick web_main.cpp)
target_link_libraries(tumblewick PRIVATE tumblewick_sdl tumblewick_headless tumblewick_core)
set(TW_WEB_LINK_OPTIONS
    # WebGL 2 only (OpenGL ES 3.0), without emulation of the desktop's GL.
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
    # The player's folder lives in IndexedDB; the page mounts it before the game starts.
    -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
    --preload-file ${TW_WEB_PACK}@/game)
target_link_options(tumblewick PRIVATE ${TW_WEB_LINK_OPTIONS})
set_target_properties(tumblewick PROPERTIES SUFFIX ".js")
