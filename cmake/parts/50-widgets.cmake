# The picture button, the bevelled picture panel, the self-placing dialog and the kit every
# dialog is built from, shared by the toolbar and all dialogs.
add_library(tessary_widgets STATIC
  src/view/activateddialog.cpp
  src/view/imagebutton.cpp
  src/view/picturepanel.cpp
  src/shell/dialogparts.cpp)
target_include_directories(tessary_widgets PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(tessary_widgets PUBLIC Qt6::Widgets tessary_pictures)

# The language rule and the main window's texts in both languages.
add_library(tessary_language STATIC src/shell/language.cpp)
target_include_directories(tessary_language PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(tessary_language PUBLIC Qt6::Core)
