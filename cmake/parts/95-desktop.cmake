# The game on a real desktop: the picture button's lit face, and the tests that start the built
# program in a real X server with a window manager and play it with the mouse and keys.

tessary_add_test(test_imagebutton QT
  SOURCES tests/view/imagebutton_test.cpp
  LIBS tessary_widgets)

tessary_add_test(test_musicchoice QT
  SOURCES tests/mainform/musicchoice_test.cpp
  LIBS tessary_program tessary_test_fakes tessary_memorystore)

tessary_add_test(test_tilemargin QT
  SOURCES tests/pictures/tilemargin_test.cpp
  LIBS tessary_mainform)
