# The settings store's fuzzing: the seed corpus is replayed by the test suite through the same
# check the fuzzer runs; the fuzzer itself is built by hand (fuzz/CMakeLists.txt).
tessary_add_library(tessary_storecheck
  SOURCES fuzz/storeroundtrip.cpp
  LIBS tessary_settings Qt6::Core)

tessary_add_test(test_storefuzz_replay QT
  SOURCES tests/shell/storefuzz_replay_test.cpp
  LIBS tessary_storecheck)
if(BUILD_TESTING)
  target_include_directories(test_storefuzz_replay PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
  target_compile_definitions(test_storefuzz_replay PRIVATE
    TESSARY_STORE_CORPUS="${CMAKE_SOURCE_DIR}/fuzz/corpus/settings")
endif()

option(TESSARY_FUZZ "Build the settings fuzzer (clang, libFuzzer)" OFF)
if(TESSARY_FUZZ)
  add_subdirectory(${CMAKE_SOURCE_DIR}/fuzz ${CMAKE_BINARY_DIR}/fuzz)
endif()
