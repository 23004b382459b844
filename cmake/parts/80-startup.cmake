# The opening flourish of the main window.
add_library(tessary_showeffect STATIC src/shell/showeffect.cpp)
target_include_directories(tessary_showeffect PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(tessary_showeffect PUBLIC Qt6::Widgets)

tessary_add_test(test_startup QT
  SOURCES tests/startup/showeffect_test.cpp
  LIBS tessary_showeffect Qt6::Test)
