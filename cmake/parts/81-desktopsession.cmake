# The process on the desktop: the desktop's scale and the window-system platform, set up before
# the application exists, and the signals that ask the process to stop.
tessary_add_library(tessary_desktopsession
  SOURCES src/shell/desktopscale.cpp src/shell/stopsignals.cpp
  LIBS Qt6::Gui)
target_link_libraries(tessary PRIVATE tessary_desktopsession)

# The window-system platform the game asks for on a Wayland session.
tessary_add_library(tessary_desktopplatform PURE SOURCES src/shell/desktopplatform.cpp)
target_link_libraries(tessary PRIVATE tessary_desktopplatform)

tessary_add_test(test_desktopplatform PLAIN
  SOURCES tests/shell/desktopplatform_test.cpp
  LIBS tessary_desktopplatform)

tessary_add_test(test_stopsignals QT
  SOURCES tests/shell/stopsignals_test.cpp
  LIBS tessary_desktopsession Qt6::Test)
