# Help: the help kit, the help hook and the help window, and the compiled help file that lies
# beside the program.
tessary_add_library(tessary_help
  SOURCES src/shell/hh_funcs.cpp src/shell/hh.cpp src/shell/helpbrowser.cpp src/shell/helpwindow.cpp
  LIBS Qt6::Widgets Qt6::Help Qt6::Sql tessary_pictures)

# qhelpgenerator lives among Qt's private tools; prefer the target Qt itself exports.
find_package(Qt6 QUIET COMPONENTS ToolsTools)
if(TARGET Qt6::qhelpgenerator)
  set(TESSARY_QHELPGENERATOR Qt6::qhelpgenerator)
else()
  find_program(TESSARY_QHELPGENERATOR_PROGRAM
    NAMES qhelpgenerator qhelpgenerator-qt6 qhelpgenerator6
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}"
    PATHS /usr/lib/qt6/libexec /usr/lib/qt6/bin /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/qt6/libexec
    REQUIRED)
  set(TESSARY_QHELPGENERATOR ${TESSARY_QHELPGENERATOR_PROGRAM})
endif()

file(GLOB_RECURSE tessary_help_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/help/*.qhp
  ${CMAKE_SOURCE_DIR}/assets/help/*.html
  ${CMAKE_SOURCE_DIR}/assets/help/*.css
  ${CMAKE_SOURCE_DIR}/assets/help/*.png)
set(TESSARY_HELP_FILE ${CMAKE_BINARY_DIR}/txry.qch)
add_custom_command(
  OUTPUT ${TESSARY_HELP_FILE}
  COMMAND ${TESSARY_QHELPGENERATOR} ${CMAKE_SOURCE_DIR}/assets/help/txry.qhp
          -o ${TESSARY_HELP_FILE}.part
  COMMAND ${CMAKE_COMMAND} -E rename ${TESSARY_HELP_FILE}.part ${TESSARY_HELP_FILE}
  DEPENDS ${tessary_help_sources}
  COMMENT "Compiling the help file txry.qch"
  VERBATIM)
add_custom_target(tessary_helpfile ALL DEPENDS ${TESSARY_HELP_FILE})

tessary_add_test(test_help QT
  SOURCES tests/shell/help_test.cpp
  LIBS tessary_help Qt6::Test)
if(BUILD_TESTING)
  add_dependencies(test_help tessary_helpfile)
  target_compile_definitions(test_help PRIVATE TESSARY_HELP_FILE="${TESSARY_HELP_FILE}"
    TESSARY_HELP_SOURCES="${CMAKE_SOURCE_DIR}/assets/help")
endif()

# Takes the pictures of the rules pages from the running game (assets/help/tools), by hand only.
add_executable(help_screenshot EXCLUDE_FROM_ALL assets/help/tools/screenshot.cpp)
target_link_libraries(help_screenshot PRIVATE Qt6::Gui)
