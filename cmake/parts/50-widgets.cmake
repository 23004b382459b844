# The picture button, the bevelled picture panel, the self-placing dialog and the kit every
# dialog is built from, shared by the toolbar and all dialogs.
tessary_add_library(tessary_widgets
  SOURCES src/view/activateddialog.cpp
          src/view/imagebutton.cpp
          src/view/picturepanel.cpp
          src/shell/dialogparts.cpp
  LIBS Qt6::Widgets tessary_pictures)

# The language rule and the main window's texts in both languages.
tessary_add_library(tessary_language SOURCES src/shell/language.cpp LIBS Qt6::Core)
