# The game on a real desktop: the picture button's lit face, and the tests that start the built
# program in a real X server with a window manager and play it with the mouse and keys.
if(NOT BUILD_TESTING)
  return()
endif()

tessary_add_test(test_imagebutton QT
  SOURCES tests/view/imagebutton_test.cpp
  LIBS tessary_widgets)

tessary_add_test(test_musicchoice QT
  SOURCES tests/mainform/musicchoice_test.cpp
  LIBS tessary_program tessary_test_fakes tessary_memorystore)

tessary_add_test(test_tilemargin QT
  SOURCES tests/view/tilemargin_test.cpp
  LIBS tessary_mainform)

# The desktop tests' eyes: reads framebuffer screenshots and draws the dialogs as they must look.
add_executable(desktop_probe tests/desktop/probe.cpp)
target_link_libraries(desktop_probe PRIVATE tessary_program tessary_memorystore)

# The real program in a real X server with a window manager: label "desktop", so they can be run
# alone (ctest -L desktop). Each starts an X server of its own on a free display; they take turns,
# since each keeps a server, a window manager and the game busy on a small machine.
function(tessary_add_desktop_test name script)
  add_test(NAME ${name} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/${script} ${ARGN})
  set_tests_properties(${name} PROPERTIES
    LABELS desktop
    TIMEOUT 240
    RESOURCE_LOCK desktop_x
    SKIP_RETURN_CODE 77
    ENVIRONMENT "TESSARY=$<TARGET_FILE:tessary>;PROBE=$<TARGET_FILE:desktop_probe>")
endfunction()

foreach(wm openbox twm none)
  tessary_add_desktop_test(desktop_placement_${wm} placement_test.sh ${wm})
endforeach()
tessary_add_desktop_test(desktop_dialogs dialogs_test.sh)
tessary_add_desktop_test(desktop_play play_test.sh)
tessary_add_desktop_test(desktop_debug_header debug_header_test.sh)

# At the desktop's scale (Xft.dpi 144 and 192) on a screen of 2560 x 1600; and stopped by the
# signals a session manager, a terminal or Ctrl+C sends.
tessary_add_desktop_test(desktop_scale scale_test.sh)
set_tests_properties(desktop_scale PROPERTIES TIMEOUT 400)
tessary_add_desktop_test(desktop_signals signal_test.sh)

# And on a Wayland compositor (weston), headless and on its X11 backend in the same X server.
tessary_add_desktop_test(desktop_wayland wayland_test.sh)
