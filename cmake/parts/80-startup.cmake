# The opening flourish of the main window.
tessary_add_library(tessary_showeffect SOURCES src/shell/showeffect.cpp LIBS Qt6::Widgets)

# The main window's place and size between runs.
tessary_add_library(tessary_formplacement
  SOURCES src/shell/formplacement.cpp
  LIBS Qt6::Widgets tessary_placement)

tessary_add_test(test_startup QT
  SOURCES tests/shell/showeffect_test.cpp tests/shell/formplacement_test.cpp
  LIBS tessary_showeffect tessary_formplacement tessary_memorystore Qt6::Test)

# The program as the process builds it; the rules are read from the help file built beside it.
tessary_add_test(test_program QT
  SOURCES tests/mainform/program_test.cpp
  LIBS tessary_program tessary_test_fakes tessary_memorystore Qt6::Test)
if(BUILD_TESTING)
  add_dependencies(test_program tessary_helpfile)
endif()
