// A writer process that saves the high-score list and the settings in a loop is killed at
// random moments; every time, the file must read back and hold one whole save of each.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>

#include "scores/chiffre.h"
#include "scores/highscor.h"
#include "shell/inisettingsstore.h"

namespace {

// The save number a table belongs to, or none when its places come from different saves.
std::optional<long> WholeSave(const HighScoreTable& table) {
  const std::string& player = table.PlayerName();
  if (player.rfind("player ", 0) != 0) return std::nullopt;
  const std::string mark = player.substr(7);
  for (int place = 0; place < HighScoreTable::kEntryCount; ++place) {
    const HighScoreEntry expected{"save " + mark + " place " + std::to_string(place),
                                  100000 - place};
    if (table.Entry(place) != expected) return std::nullopt;
  }
  return std::stol(mark);
}

TEST(ScoreSaveKillTest, KilledSaveLeavesOneWholeListAndOneWholeSetOfSettings) {
  QTemporaryDir folder;
  const QString path = folder.path() + "/V3.ini";
  const TChiffre chiffre("", 0);
  constexpr int kKills = 40;

  std::mt19937 random(1212);
  int mixedLists = 0;
  int mixedSettings = 0;
  int unreadable = 0;
  int killsDuringSaves = 0;
  std::set<long> savesSeen;
  int temporariesLeft = 0;
  qint64 slowestSaveAfter = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE(kill);
    QProcess writer;
    writer.start(TESSARY_STORE_WRITER, {"saves", path, QString::number(1000L * (kill + 1))});
    ASSERT_TRUE(writer.waitForStarted());
    // Wait until the writer is at work, however slow its start on a busy machine, then let it
    // run for a random while so the kill falls anywhere in its loop.
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    while (output.count('\n') < 2 && timer.elapsed() < 30000) {
      writer.waitForReadyRead(5);
      output += writer.readAllStandardOutput();
    }
    const int lifetime = std::uniform_int_distribution<int>(0, 60)(random);
    timer.restart();
    while (timer.elapsed() < lifetime) writer.waitForReadyRead(1);
    writer.kill();  // SIGKILL: no handler, no flush, no clean-up
    ASSERT_TRUE(writer.waitForFinished());
    output += writer.readAllStandardOutput();
    if (output.trimmed().split('\n').last().startsWith('+')) ++killsDuringSaves;

    IniSettingsStore store(path);
    HighScoreTable table(store, chiffre);
    table.LoadPlayerName();
    table.Load();
    if (table.PlayerName() == HighScoreTable::kDefaultPlayerName) {
      ++unreadable;
    } else if (const std::optional<long> save = WholeSave(table)) {
      savesSeen.insert(*save);
    } else {
      ++mixedLists;
      ADD_FAILURE() << "mixed list; player " << table.PlayerName() << ", place 0 "
                    << table.Entry(0).Name << ", place 14 " << table.Entry(14).Name;
    }
    const bool sound = store.ReadBool(kCommonSection, "sound", true);
    const bool whole = store.ReadBool(kCommonSection, "music", !sound) == sound &&
                       store.ReadInteger(kCommonSection, "tongue", -1) == (sound ? 1 : 0) &&
                       store.ReadInteger(kCommonSection, "backmode", -1) == (sound ? 5 : 0);
    // Before the first settings save of all there are none, and the defaults are whole too.
    const bool none = store.ReadString(kCommonSection, "tongue", "none") == "none" &&
                      store.ReadString(kCommonSection, "backmode", "none") == "none";
    if (!whole && !none) ++mixedSettings;

    // The next save takes over the lock the killed one held, and leaves no lock behind; a write
    // cut short may leave its temporary file, which the player's own copies look like.
    QElapsedTimer save;
    save.start();
    store.WriteInteger(kCommonSection, "after", kill);
    EXPECT_TRUE(store.LastWriteSucceeded());
    slowestSaveAfter = std::max(slowestSaveAfter, save.elapsed());
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden)) {
      static const QRegularExpression kTemporary("^V3\\.ini\\.[A-Za-z0-9]{6}$");
      if (kTemporary.match(name).hasMatch()) {
        ++temporariesLeft;
        QFile::remove(folder.filePath(name));
      } else {
        EXPECT_EQ(name, "V3.ini");
      }
    }
  }
  std::printf(
      "%d kills (%d while saving): %d mixed lists, %d mixed settings, "
      "%d files without a list, %zu different saves found, %d temporary files left, "
      "slowest next save %lld ms\n",
      kKills, killsDuringSaves, mixedLists, mixedSettings, unreadable, savesSeen.size(),
      temporariesLeft, static_cast<long long>(slowestSaveAfter));
  EXPECT_LT(slowestSaveAfter, 5000);
  EXPECT_EQ(mixedLists, 0);
  EXPECT_EQ(mixedSettings, 0);
  // Only the very first writer can be killed before its first save has landed.
  EXPECT_LE(unreadable, 1);
  // Kills that all struck the same save would show nothing.
  EXPECT_GT(savesSeen.size(), std::size_t{kKills / 2});
  EXPECT_GT(killsDuringSaves, kKills / 2);
}

}  // namespace
