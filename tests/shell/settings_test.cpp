#include "shell/inisettingsstore.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const QString& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.toLocal8Bit().constData(), 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The text after "key=" on its line, straight from the file.
std::string RawValue(const QString& path, const QByteArray& key) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "unreadable";
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.startsWith(key + "=")) return line.mid(key.size() + 1).toStdString();
  }
  return "missing";
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  QString FilePath() const { return configHome.path() + "/Bluvane/Tessary/V3.ini"; }
  void WriteRawFile(const QByteArray& content) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(FilePath()).path()));
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QStringList EntriesUnderConfigHome() const {
    QStringList entries;
    QDirIterator it(configHome.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) entries << it.next();
    return entries;
  }

  QTemporaryDir configHome;
  ScopedEnvironment xdg{"XDG_CONFIG_HOME", configHome.path()};
};

TEST_F(SettingsStoreTest, FileLivesUnderTheConfigFolder) {
  EXPECT_EQ(IniSettingsStore().FilePath(), FilePath());
  QTemporaryDir home;
  ScopedEnvironment homeVariable("HOME", home.path());
  for (const char* unusable : {"", "relative/folder"}) {
    ScopedEnvironment unset("XDG_CONFIG_HOME", unusable);
    EXPECT_EQ(IniSettingsStore::DefaultFilePath(), home.path() + "/.config/Bluvane/Tessary/V3.ini");
  }
}

TEST_F(SettingsStoreTest, ReadingCreatesNothingWritingCreatesFileAndSection) {
  IniSettingsStore store;
  EXPECT_EQ(store.ReadInteger("common", "tongue", -1), -1);
  EXPECT_TRUE(store.ReadBool("common", "sound", true));
  EXPECT_EQ(store.ReadString("common", "player", "Mr.Quibble"), "Mr.Quibble");
  store.DeleteValue("common", "MainFormColor");
  EXPECT_TRUE(EntriesUnderConfigHome().isEmpty())
      << EntriesUnderConfigHome().join(' ').toStdString();

  store.WriteInteger("common", "tongue", 1);
  EXPECT_TRUE(store.LastWriteSucceeded());
  EXPECT_EQ(store.ReadInteger("common", "tongue", -1), 1);
  // Another store on the same file, as a second run would have it, sees the value at once.
  EXPECT_EQ(IniSettingsStore(FilePath()).ReadInteger("common", "tongue", -1), 1);
  QFile file(FilePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray content = file.readAll();
  EXPECT_TRUE(content.contains("[common]")) << content.toStdString();
  EXPECT_TRUE(content.contains("tongue=1")) << content.toStdString();
}

TEST_F(SettingsStoreTest, ValuesFollowTheStorageRules) {
  struct Case {
    std::string stored;
    int asInteger;  // read with default 42
    bool asBoolDefaultTrue;
    bool asBoolDefaultFalse;
  };
  const std::vector<Case> cases = {
      {"-1", -1, true, true},
      {"0", 0, false, false},
      {"6", 6, true, true},
      {"2", 2, true, true},
      {"2147483647", 2147483647, true, true},
      {"-2147483648", -2147483647 - 1, true, true},
      {"x", 42, true, false},
      {"", 42, true, false},
      {"12abc", 42, true, false},
      {"99999999999", 42, true, false},
      {"2147483648", 42, true, false},
      {" 5", 42, true, false},
      {"+5", 42, true, false},
      {"0x10", 42, true, false},
      {"1.5", 42, true, false},
      {"-", 42, true, false},
  };
  IniSettingsStore store;
  for (const Case& c : cases) {
    SCOPED_TRACE("stored '" + c.stored + "'");
    store.WriteString("common", "value", c.stored);
    EXPECT_EQ(store.ReadString("common", "value", "default"), c.stored);
    EXPECT_EQ(store.ReadInteger("common", "value", 42), c.asInteger);
    EXPECT_EQ(store.ReadBool("common", "value", true), c.asBoolDefaultTrue);
    EXPECT_EQ(store.ReadBool("common", "value", false), c.asBoolDefaultFalse);
  }

  store.WriteBool("common", "sound", false);
  EXPECT_EQ(store.ReadString("common", "sound", ""), "0");
  store.WriteBool("common", "sound", true);
  EXPECT_EQ(store.ReadString("common", "sound", ""), "1");
  store.WriteInteger("common", "backmode", -6);
  EXPECT_EQ(store.ReadString("common", "backmode", ""), "-6");

  // Texts come back byte for byte, whatever the INI syntax makes of their characters.
  for (const std::string& text :
       {std::string("t,Kn. xhVaDu0"), std::string("200,0,1,100,100,809,596"),
        std::string("  blanks  "), std::string("a=b;c#d\\e\"f'"), std::string("@ByteArray(x)"),
        std::string("J\xC3\xBCrgen"), std::string("[common]"), std::string("line\nbreak")}) {
    store.WriteString("common", "text", text);
    EXPECT_EQ(store.ReadString("common", "text", "default"), text);
  }
  // Other sections stay apart from the game's.
  store.WriteString("other", "text", "elsewhere");
  EXPECT_EQ(store.ReadString("common", "text", "default"), "line\nbreak");
}

TEST_F(SettingsStoreTest, ValuesOfAnotherTypeOrTypedByHandReadAsMissing) {
  WriteRawFile(
      "[common]\n"
      "blob=@ByteArray(7)\n"
      "rect=@Rect(1 2 3 4)\n"
      "handmade=200,0,1,100,100,809,596\n"
      "sound=0\n");
  IniSettingsStore store;
  EXPECT_EQ(store.ReadInteger("common", "blob", 42), 42);
  EXPECT_EQ(store.ReadString("common", "blob", "default"), "default");
  EXPECT_EQ(store.ReadString("common", "rect", "default"), "default");
  EXPECT_EQ(store.ReadString("common", "handmade", ""), "200,0,1,100,100,809,596");
  EXPECT_FALSE(store.ReadBool("common", "sound", true));
}

TEST_F(SettingsStoreTest, DeleteRemovesOnlyTheNamedValue) {
  IniSettingsStore store;
  store.WriteString("common", "MainForm", "200,0,1,100,100,809,596");
  store.WriteString("common", "MainFormColor", "red");
  store.DeleteValue("common", "MainFormColor");
  store.DeleteValue("common", "MainFormFont");
  EXPECT_TRUE(store.LastWriteSucceeded());
  EXPECT_EQ(store.ReadString("common", "MainFormColor", "gone"), "gone");
  EXPECT_EQ(store.ReadString("common", "MainForm", ""), "200,0,1,100,100,809,596");
}

TEST_F(SettingsStoreTest, UnwritableFolderFailsQuietly) {
  // Root ignores permissions, so the folder is made unreachable instead: its parent is a file.
  const QString blocker = configHome.path() + "/blocker";
  QFile file(blocker);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  ScopedEnvironment xdgThroughFile("XDG_CONFIG_HOME", blocker + "/config");

  IniSettingsStore store;
  store.WriteInteger("common", "tongue", 1);
  EXPECT_FALSE(store.LastWriteSucceeded());
  store.WriteString("common", "player", "Anna");
  store.DeleteValue("common", "player");
  EXPECT_EQ(store.ReadInteger("common", "tongue", -1), -1);
  EXPECT_EQ(store.ReadString("common", "player", "Mr.Quibble"), "Mr.Quibble");
  EXPECT_TRUE(QFileInfo(blocker).isFile());
}

TEST_F(SettingsStoreTest, ReadOnlyFolderKeepsTheFileAsItWas) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  IniSettingsStore store;
  store.WriteInteger("common", "tongue", 0);
  store.WriteString("common", "player", "Anna");
  const QString folder = QFileInfo(store.FilePath()).path();
  ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
  store.WriteInteger("common", "tongue", 1);
  EXPECT_FALSE(store.LastWriteSucceeded());
  store.DeleteValue("common", "player");
  EXPECT_FALSE(store.LastWriteSucceeded());
  // The file stays whole and unchanged; this run goes on seeing what it wrote.
  EXPECT_EQ(RawValue(store.FilePath(), "tongue"), "0");
  EXPECT_EQ(RawValue(store.FilePath(), "player"), "Anna");
  EXPECT_EQ(store.ReadInteger("common", "tongue", -1), 1);
  EXPECT_EQ(store.ReadString("common", "player", "gone"), "gone");
  EXPECT_EQ(store.ReadInteger("common", "backmode", 5), 5);
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(SettingsStoreTest, DamagedFileGivesDefaultsAndCanBeWrittenAgain) {
  std::mt19937 random(20261212);
  QByteArray binary;
  for (int i = 0; i < 200000; ++i) binary.append(static_cast<char>(random() & 0xFF));
  const std::vector<QByteArray> contents = {
      binary,
      QByteArray(8 * 1024 * 1024, 'g'),
      "[common]\nplayer" + QByteArray(4 * 1024 * 1024, '=') + "\n",
      QByteArray("[common\n\x00\x00\xff\xfe=\n[[[]]]\n=\n\\\n\"unterminated", 40),
      QByteArray("\xEF\xBB\xBF[common]\ntongue=\xC3\x28\n"),
  };
  for (std::size_t i = 0; i < contents.size(); ++i) {
    SCOPED_TRACE(i);
    WriteRawFile(contents[i]);
    IniSettingsStore store;
    EXPECT_EQ(store.ReadInteger("common", "tongue", -1), -1);
    EXPECT_TRUE(store.ReadBool("common", "sound", true));
    EXPECT_EQ(store.ReadString("common", "hs0", ""), "");
    store.WriteInteger("common", "backmode", 3);
    EXPECT_EQ(store.ReadInteger("common", "backmode", 0), 3);
  }
}

// The writer helper writes "n:<400000 times one letter>:n" for n = 1, 2, ... until killed.
bool IsWholeValue(const std::string& value, const std::string& initial) {
  if (value == initial) return true;
  const auto first = value.find(':');
  const auto last = value.rfind(':');
  if (first == std::string::npos || first == last) return false;
  const std::string mark = value.substr(0, first);
  if (mark.empty() || value.substr(last + 1) != mark) return false;
  const std::string filler = value.substr(first + 1, last - first - 1);
  const char letter = static_cast<char>('a' + std::stol(mark) % 26);
  return filler == std::string(400000, letter);
}

TEST_F(SettingsStoreTest, KilledWriterLeavesTheOldValueOrAWholeNewOne) {
  const std::string initial = "before any writer";
  IniSettingsStore reader;
  reader.WriteString("common", "big", initial);
  reader.WriteInteger("common", "tongue", 1);

  std::mt19937 random(4242);
  int killsMidWrite = 0;
  int reads = 0;
  std::string previous = initial;
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    QProcess writer;
    // Each writer numbers its values apart from the others'.
    const long firstMark = 1000L * (round + 1);
    writer.start(TESSARY_SETTINGS_WRITER, {reader.FilePath(), QString::number(firstMark)});
    ASSERT_TRUE(writer.waitForStarted());
    // The kill comes at a random moment once the writer is at work, however slow it was to
    // start on a busy machine; reads meanwhile must always meet a whole file.
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    while (!output.contains('\n') && timer.elapsed() < 30000) {
      writer.waitForReadyRead(5);
      output += writer.readAllStandardOutput();
      ASSERT_TRUE(IsWholeValue(reader.ReadString("common", "big", "missing"), initial));
      ++reads;
    }
    const int lifetime = std::uniform_int_distribution<int>(0, 120)(random);
    timer.restart();
    while (timer.elapsed() < lifetime) {
      ASSERT_TRUE(IsWholeValue(reader.ReadString("common", "big", "missing"), initial));
      ++reads;
    }
    writer.kill();  // SIGKILL: no handler, no flush, no clean-up
    ASSERT_TRUE(writer.waitForFinished());

    QSettings file(reader.FilePath(), QSettings::IniFormat);
    EXPECT_EQ(file.status(), QSettings::NoError);
    ASSERT_TRUE(IsWholeValue(reader.ReadString("common", "big", "missing"), initial));
    EXPECT_EQ(reader.ReadInteger("common", "tongue", -1), 1);
    // Qt keeps a parsed copy per process and trusts it while size and time stamp look the same,
    // which a write within one clock tick can fool; the file's own bytes cannot.
    const std::string value = RawValue(reader.FilePath(), "big");
    ASSERT_TRUE(IsWholeValue(value, initial)) << value.substr(0, 40);

    // The writer's last report says which write, if any, the kill cut short: the file holds
    // the value before it (the previous writer's, for its first write) or, if the kill came
    // just after the rename, the cut one itself.
    output += writer.readAllStandardOutput();
    const QStringList lines = QString::fromLatin1(output).split('\n', Qt::SkipEmptyParts);
    if (!lines.isEmpty() && lines.last().startsWith('+')) {
      ++killsMidWrite;
      const long cut = lines.last().mid(1).toLong();
      const std::string mark = value.substr(0, value.find(':'));
      const bool isCut = value != initial && std::stol(mark) == cut;
      const bool isBefore =
          cut == firstMark ? value == previous : value != initial && std::stol(mark) == cut - 1;
      EXPECT_TRUE(isCut || isBefore) << mark << " after a cut in " << cut;
    }
    previous = value;
  }
  // Without kills that struck in the middle of a write, the test would prove nothing.
  EXPECT_GT(killsMidWrite, 0);
  std::printf("killed 25 writers, %d in the middle of a write, %d reads during writes\n",
              killsMidWrite, reads);
}

}  // namespace
