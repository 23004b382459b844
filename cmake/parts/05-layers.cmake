# The layers of src/ as the build checks them: every include across the table in
# cmake/layers.txt fails the test `layers`, naming its file and line.
if(NOT BUILD_TESTING)
  return()
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME layers
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/check_layers.py
          ${CMAKE_SOURCE_DIR}/cmake/layers.txt ${CMAKE_SOURCE_DIR}/src)
# The check itself, against includes planted across the layers in a copy of src/.
add_test(NAME layers_planted
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/layers/planted_test.sh
          ${CMAKE_SOURCE_DIR}/cmake/check_layers.py ${CMAKE_SOURCE_DIR}/cmake/layers.txt
          ${CMAKE_SOURCE_DIR}/src)
