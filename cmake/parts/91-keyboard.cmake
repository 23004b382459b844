# Playing without a mouse, driven through the real main window.
tessary_add_test(test_keyboard QT
  SOURCES tests/mainform/keyboard_test.cpp
  LIBS tessary_program tessary_test_fakes tessary_memorystore Qt6::Test)
if(BUILD_TESTING)
  add_dependencies(test_keyboard tessary_helpfile)
endif()
