# The windows of the program: one library, since the windows reach one another by name
# (the title window shows the game window, the game window shows the splash window ...).
find_package(Qt6 REQUIRED COMPONENTS Widgets Multimedia)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

file(GLOB ui_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/common/qt/*.cpp
  ${PROJECT_SOURCE_DIR}/assets/*.cpp
  ${PROJECT_SOURCE_DIR}/info/*.cpp
  ${PROJECT_SOURCE_DIR}/startup/*.cpp
  ${PROJECT_SOURCE_DIR}/game_window/*.cpp)
list(FILTER ui_sources EXCLUDE REGEX "/main\\.cpp$")
file(GLOB ui_resources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.qrc)

add_library(ui STATIC ${ui_sources} ${ui_resources})
target_include_directories(ui PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ui PUBLIC engine platform Qt6::Widgets Qt6::Multimedia)
# A window manager's frame is asked for over Qt's own X connection.
find_package(X11 REQUIRED COMPONENTS xcb)
target_link_libraries(ui PRIVATE X11::xcb)

add_executable(quillon ${PROJECT_SOURCE_DIR}/startup/main.cpp)
target_link_libraries(quillon PRIVATE ui)

# The wave files live in a Sounds folder beside the program.
file(GLOB wave_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Sounds/*.wav)
add_custom_command(TARGET quillon POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:quillon>/Sounds
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${wave_files} $<TARGET_FILE_DIR:quillon>/Sounds/
  VERBATIM)
