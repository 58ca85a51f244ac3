# tumblewick.exe: linked static (no DLLs to ship beside it), with the icon and version
# resource. TW_WINDOWS_ICON names the .ico that scripts/windows makes from the content
# builder's icon pictures.
set(TW_WINDOWS_ICON "" CACHE FILEPATH "The game's icon as a .ico file")
if(NOT TW_WINDOWS_ICON)
  message(FATAL_ERROR "TW_WINDOWS_ICON names the game's .ico (scripts/windows sets it)")
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/tumblewick.rc.in ${CMAKE_CURRENT_BINARY_DIR}/tumblewick.rc @ONLY)
add_executable(tumblewick main.cpp windows_support.cpp ${CMAKE_CURRENT_BINARY_DIR}/tumblewick.rc)
target_link_libraries(tumblewick PRIVATE tumblewick_sdl tumblewick_headless tumblewick_core shell32)
# A windowed program (no console window beside the game); it writes to the console it is started
# from (main.cpp).
target_link_options(tumblewick PRIVATE -static -static-libgcc -static-libstdc++ -mwindows)
