// Another copy of the game, as far as its saves go: the real store and high-score table on the
// given file, doing one job.
//   big <file> <first>                   ever new large values, numbered from <first>, until
//                                        killed; "+n" before and "n" after each write tell the
//                                        killing test where the kill struck
//   saves <file> <first>                 the high-score list, then the four settings, saved over
//                                        and over until killed, marked the same way; save n
//                                        holds the player "player n" and a name that carries n
//                                        in every place, its settings all 1 (sound, music,
//                                        tongue; backmode 5) or all 0 by the parity of n
//   insert <file> <score> <name>         one confirmed entry
//   scores <file> <tag> <count>          entries "<tag> i" with scores 1000 + i, one save each
//   churn <file> <tag> <count> <pause>   settings "<tag>i" = i, one save each, pauses up to
//                                        <pause> ms between them
//   list <file>                          the stored list, one "score,name" a line
#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "scores/chiffre.h"
#include "scores/highscor.h"
#include "shell/inisettingsstore.h"

namespace {

void Mark(const char* format, long number) {
  std::printf(format, number);
  std::fflush(stdout);
}

[[noreturn]] void WriteBigValues(IniSettingsStore& store, long first) {
  for (long round = first;; ++round) {
    const std::string mark = std::to_string(round);
    const char filler = static_cast<char>('a' + round % 26);
    // Large enough that writing the file takes many system calls, so kills land mid-write.
    Mark("+%ld\n", round);
    store.WriteString("common", "big", mark + ":" + std::string(400000, filler) + ":" + mark);
    Mark("%ld\n", round);
  }
}

[[noreturn]] void SaveListAndSettings(IniSettingsStore& store, HighScoreTable& table, long first) {
  // Other values make the file large enough that writing it takes many system calls, so that
  // kills land in the middle of a write as well as between writes.
  store.WriteString("padding", "text", std::string(300000, 'p'));
  for (long save = first;; ++save) {
    const std::string mark = std::to_string(save);
    table.SetPlayerName("player " + mark);
    for (int place = 0; place < HighScoreTable::kEntryCount; ++place) {
      table.Insert(place, "save " + mark + " place " + std::to_string(place), 100000 - place);
    }
    Mark("+%ld\n", save);
    table.Save();
    const bool on = save % 2 != 0;
    {
      SettingsStore::Batch close(store);
      store.WriteBool(kCommonSection, "sound", on);
      store.WriteBool(kCommonSection, "music", on);
      store.WriteInteger(kCommonSection, "tongue", on ? 1 : 0);
      store.WriteInteger(kCommonSection, "backmode", on ? 5 : 0);
    }
    Mark("%ld\n", save);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) return 2;
  const std::string job = argv[1];
  IniSettingsStore store(QString::fromLocal8Bit(argv[2]));
  const TChiffre chiffre("", 0);
  HighScoreTable table(store, chiffre);
  table.LoadPlayerName();
  bool saved = true;
  if (job == "big" && argc == 4) {
    WriteBigValues(store, std::atol(argv[3]));
  } else if (job == "saves" && argc == 4) {
    SaveListAndSettings(store, table, std::atol(argv[3]));
  } else if (job == "insert" && argc == 5) {
    saved = table.SaveChange(ListChange::Insert, {argv[4], std::atoi(argv[3])});
  } else if (job == "scores" && argc == 5) {
    for (int i = 0; i < std::atoi(argv[4]); ++i) {
      saved &= table.SaveChange(ListChange::Insert,
                                {std::string(argv[3]) + " " + std::to_string(i), 1000 + i});
    }
  } else if (job == "churn" && argc == 6) {
    std::mt19937 random(std::random_device{}());
    const int pause = std::atoi(argv[5]);
    for (int i = 0; i < std::atoi(argv[4]); ++i) {
      store.WriteInteger(kCommonSection, std::string(argv[3]) + std::to_string(i), i);
      saved &= store.LastWriteSucceeded();
      if (pause > 0) QThread::msleep(std::uniform_int_distribution<int>(0, pause)(random));
    }
  } else if (job == "list") {
    table.Load();
    for (const HighScoreEntry& entry : table.Entries()) {
      std::printf("%s\n", HighScoreTable::EntryText(entry).c_str());
    }
  } else {
    return 2;
  }
  return saved ? 0 : 1;
}
