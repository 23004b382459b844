// Writes ever new large values, numbered from the given one, into the settings file until it is
// killed; the settings test kills it at random moments to show that a write never leaves half a
// file behind.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/inisettingsstore.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  IniSettingsStore store(QString::fromLocal8Bit(argv[1]));
  for (long round = std::atol(argv[2]);; ++round) {
    const std::string mark = std::to_string(round);
    const char filler = static_cast<char>('a' + round % 26);
    // Large enough that writing the file takes many system calls, so kills land mid-write.
    // "+n" before and "n" after each write tell the test where the kill struck.
    std::printf("+%ld\n", round);
    std::fflush(stdout);
    store.WriteString("common", "big", mark + ":" + std::string(400000, filler) + ":" + mark);
    std::printf("%ld\n", round);
    std::fflush(stdout);
  }
}
