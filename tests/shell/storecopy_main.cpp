// Another copy of the game, as far as its saves go: the real store and high-score table on the
// given file, doing one job and ending.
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

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) return 2;
  const std::string job = argv[1];
  IniSettingsStore store(QString::fromLocal8Bit(argv[2]));
  const TChiffre chiffre("", 0);
  HighScoreTable table(store, chiffre);
  table.LoadPlayerName();
  bool saved = true;
  if (job == "insert" && argc == 5) {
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
