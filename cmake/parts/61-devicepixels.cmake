# The board and toolbar at the screen's own pixels: the same tests at a ratio of 1 and, as
# "<name>@2x", on a screen scaled by 2.
tessary_add_test(devicepixels_test QT
  SOURCES tests/view/devicepixels_test.cpp
  LIBS tessary_mainform
  SUFFIX_ENV "@2x" "QT_SCALE_FACTOR=2")

# The main window moved between a plain screen and one scaled by 2; its main sets the screens up.
tessary_add_test(screenchange_test OWN
  SOURCES tests/view/screenchange_test.cpp
  LIBS tessary_program tessary_test_fakes tessary_memorystore tessary_qt_test_environment)
if(BUILD_TESTING)
  target_compile_definitions(screenchange_test PRIVATE
    TESSARY_TWO_SCREENS="${CMAKE_SOURCE_DIR}/tests/view/two_screens.json")
endif()
