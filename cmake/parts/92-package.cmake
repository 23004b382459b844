# The Debian package: scripts/package builds it from this build (lintian must find no error),
# then the package test unpacks it into a temporary root and runs what it unpacked.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE tessary_deb_arch
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE tessary_deb_found)
if(BUILD_TESTING AND tessary_deb_found EQUAL 0)
  set(TESSARY_DEB_FILE "${CMAKE_BINARY_DIR}/tessary_${PROJECT_VERSION}-1_${tessary_deb_arch}.deb")
  add_test(NAME package_build
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/package --build-dir ${CMAKE_BINARY_DIR})
  add_test(NAME package_runs_unpacked
           COMMAND ${CMAKE_SOURCE_DIR}/tests/package/package_test.sh ${TESSARY_DEB_FILE})
  set_tests_properties(package_build PROPERTIES
    FIXTURES_SETUP tessary_deb LABELS package TIMEOUT 300 RUN_SERIAL TRUE)
  set_tests_properties(package_runs_unpacked PROPERTIES
    FIXTURES_REQUIRED tessary_deb LABELS package TIMEOUT 120)
endif()
