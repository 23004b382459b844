// Saves the high-score list and then the four settings over and over, as many quick games and
// quits would, until it is killed. Save n holds the player "player n" and, in every place, a
// name that carries n, so a list put together from two saves shows at once. The settings of
// save n are all 1 (sound, music, tongue) or all 0, with backmode 5 or 0, by the parity of n.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "scores/chiffre.h"
#include "scores/highscor.h"
#include "shell/inisettingsstore.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  IniSettingsStore store(QString::fromLocal8Bit(argv[1]));
  const TChiffre chiffre("", 0);
  HighScoreTable table(store, chiffre);
  // Other values make the file large enough that writing it takes many system calls, so that
  // kills land in the middle of a write as well as between writes.
  store.WriteString("padding", "text", std::string(300000, 'p'));
  for (long save = std::atol(argv[2]);; ++save) {
    const std::string mark = std::to_string(save);
    table.SetPlayerName("player " + mark);
    for (int place = 0; place < HighScoreTable::kEntryCount; ++place) {
      table.Insert(place, "save " + mark + " place " + std::to_string(place), 100000 - place);
    }
    std::printf("+%ld\n", save);
    std::fflush(stdout);
    table.Save();
    const bool on = save % 2 != 0;
    {
      SettingsStore::Batch close(store);
      store.WriteBool(kCommonSection, "sound", on);
      store.WriteBool(kCommonSection, "music", on);
      store.WriteInteger(kCommonSection, "tongue", on ? 1 : 0);
      store.WriteInteger(kCommonSection, "backmode", on ? 5 : 0);
    }
    // "+n" before and "n" after tell the test whether the kill struck during the saves.
    std::printf("%ld\n", save);
    std::fflush(stdout);
  }
}
