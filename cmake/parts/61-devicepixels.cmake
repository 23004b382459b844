# The board and toolbar at the screen's own pixels: the same tests at a ratio of 1 and, as
# "<name>@2x", on a screen scaled by 2.
add_executable(devicepixels_test tests/view/devicepixels_test.cpp)
target_include_directories(devicepixels_test PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(devicepixels_test PRIVATE tessary_qt_test_main tessary_mainform)
gtest_discover_tests(devicepixels_test
  DISCOVERY_TIMEOUT 120
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
gtest_discover_tests(devicepixels_test
  DISCOVERY_TIMEOUT 120
  TEST_SUFFIX "@2x"
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2")
