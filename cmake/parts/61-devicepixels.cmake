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

# The main window moved between a plain screen and one scaled by 2; its main sets the screens up.
add_executable(screenchange_test tests/view/screenchange_test.cpp)
target_include_directories(screenchange_test PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(screenchange_test PRIVATE
  tessary_program tessary_test_fakes tessary_memorystore GTest::gtest Qt6::Widgets)
target_compile_definitions(screenchange_test PRIVATE
  TESSARY_TWO_SCREENS="${CMAKE_SOURCE_DIR}/tests/view/two_screens.json")
gtest_discover_tests(screenchange_test DISCOVERY_TIMEOUT 120)
