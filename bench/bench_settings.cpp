// One save of the high-score list and one read of a setting, with a settings file as the game
// writes it and with one of 50 MB, each beside its floor in the same run: writing the same
// bytes to a file once, synced and renamed (save), and reading the file's bytes (start-up).
// Argument 0 is the normal file, 1 the 50 MB one (the game's values and 50 MB of others).
#include "scores/chiffre.h"
#include "scores/highscor.h"
#include "shell/inisettingsstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

const TChiffre& Chiffre() {
  static const TChiffre chiffre("", 0);
  return chiffre;
}

// A file as a player has it after some games, plus, for the large one, a section of other
// values that every save has to carry along.
QString MakeFile(const QTemporaryDir& folder, bool large) {
  const QString path = folder.path() + "/V3.ini";
  QFile::remove(path);
  {
    IniSettingsStore store(path);
    SettingsStore::Batch batch(store);
    store.WriteInteger(kCommonSection, "tongue", 1);
    store.WriteBool(kCommonSection, "sound", true);
    store.WriteBool(kCommonSection, "music", false);
    store.WriteInteger(kCommonSection, "backmode", 3);
    store.WriteString(kCommonSection, "MainForm", "200,0,1,100,100,809,596");
    HighScoreTable table(store, Chiffre());
    for (int i = 0; i < HighScoreTable::kEntryCount; ++i) table.Insert(i, "Player", 1000 - i);
    table.Save();
  }
  if (large) {
    QFile file(path);
    file.open(QIODevice::Append);
    file.write("\n[other]\n");
    const std::string line(90, 'v');
    for (int i = 0; file.size() < 50 * 1024 * 1024; ++i) {
      file.write(("key" + std::to_string(i) + "=" + line + "\n").c_str());
    }
  }
  return path;
}

void Save(benchmark::State& state) {
  QTemporaryDir folder;
  IniSettingsStore store(MakeFile(folder, state.range(0) != 0));
  HighScoreTable table(store, Chiffre());
  table.Load();
  int round = 0;
  for (auto _ : state) {
    // A different list each time, or the store would rightly write nothing.
    table.Insert(0, "Anna", 2000 + ++round);
    table.Save();
  }
  state.counters["bytes"] = static_cast<double>(QFileInfo(store.FilePath()).size());
}

void SaveFloor(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = MakeFile(folder, state.range(0) != 0);
  QFile source(path);
  source.open(QIODevice::ReadOnly);
  const QByteArray bytes = source.readAll();
  const QByteArray target = QFile::encodeName(path);
  const QByteArray temporary = target + ".floor";
  for (auto _ : state) {
    const int descriptor = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(descriptor, bytes.constData(), bytes.size()));
    ::fsync(descriptor);
    ::close(descriptor);
    ::rename(temporary.constData(), target.constData());
  }
}

// The start: a new store reads the whole file once.
void FirstRead(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = MakeFile(folder, state.range(0) != 0);
  for (auto _ : state) {
    IniSettingsStore store(path);
    benchmark::DoNotOptimize(store.ReadInteger(kCommonSection, "tongue", -1));
  }
}

void FirstReadFloor(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = MakeFile(folder, state.range(0) != 0);
  for (auto _ : state) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(file.readAll().size());
  }
}

// Every later read, as the high-score dialog makes sixteen of them: the file is only looked at.
void Read(benchmark::State& state) {
  QTemporaryDir folder;
  IniSettingsStore store(MakeFile(folder, state.range(0) != 0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.ReadString(kCommonSection, "hs7", ""));
  }
}

// Showing the list: the sixteen reads of one showing.
void LoadList(benchmark::State& state) {
  QTemporaryDir folder;
  IniSettingsStore store(MakeFile(folder, state.range(0) != 0));
  HighScoreTable table(store, Chiffre());
  for (auto _ : state) {
    table.LoadPlayerName();
    table.Load();
    benchmark::DoNotOptimize(table.Entry(14).Score);
  }
}

}  // namespace

BENCHMARK(SaveFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstReadFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Read)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
