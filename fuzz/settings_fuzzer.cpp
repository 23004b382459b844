// libFuzzer target: any bytes as the settings file, read, one value changed and saved, read
// again. A difference from Qt's own reading, or a save that lost a value, stops the run.
#include "storeroundtrip.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// A stored value may claim any length; Qt asks for that much and copes with a refusal, as the
// system's allocator gives one. The sanitizer's allocator must refuse the same way, not stop.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string trouble =
      CheckStoreRoundTrip(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  if (!trouble.empty()) {
    std::fprintf(stderr, "%s\n", trouble.c_str());
    std::abort();
  }
  return 0;
}
