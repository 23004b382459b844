#include "shell/inisettingsstore.h"

#include "scores/chiffre.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <unistd.h>
#include <utility>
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
  EXPECT_FALSE(store.LastWriteSucceeded());
  // Nothing reached a file, yet this run goes on with what it wrote.
  EXPECT_EQ(store.ReadInteger("common", "tongue", -1), 1);
  EXPECT_EQ(store.ReadString("common", "player", "Mr.Quibble"), "Mr.Quibble");
  EXPECT_FALSE(QFileInfo::exists(IniSettingsStore::DefaultFilePath()));
  EXPECT_TRUE(QFileInfo(blocker).isFile());
}

QStringList DamagedCopies(const QString& path) {
  const QFileInfo info(path);
  return info.dir().entryList({info.fileName() + ".damaged-*"}, QDir::Files);
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

// Root passes every permission check. A player's own account is brought back by acting, for the
// file system only, as another user, to whom the folder is handed first.
class AsOrdinaryUser {
 public:
  explicit AsOrdinaryUser(const QString& folder) {
    if (geteuid() != 0) {
      acting_ = true;
      return;
    }
    if (::chown(QFile::encodeName(folder).constData(), kNobody, kNobody) != 0) return;
    setfsgid(kNobody);
    setfsuid(kNobody);
    switched_ = true;
    acting_ = static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))) == kNobody;
  }
  ~AsOrdinaryUser() {
    if (!switched_) return;
    setfsuid(0);
    setfsgid(0);
  }
  bool Acting() const { return acting_; }

 private:
  static constexpr uid_t kNobody = 65534;
  bool switched_ = false;
  bool acting_ = false;
};

// A save that cannot reach the file is told, keeps its values for this run, goes out with the
// next save once the file can take it, and never harms the file.
TEST_F(SettingsStoreTest, FailedSavesAreToldAndGoOutWithTheNextSave) {
  struct Case {
    const char* what;
    QFile::Permissions folder;
    QFile::Permissions file;
    bool saved;
    std::optional<SaveFailure> told;
  };
  const QFile::Permissions readWrite = QFile::ReadOwner | QFile::WriteOwner;
  const QFile::Permissions readOnly = QFile::ReadOwner;
  const QFile::Permissions folderReadOnly = QFile::ReadOwner | QFile::ExeOwner;
  const QFile::Permissions folderReadWrite = folderReadOnly | QFile::WriteOwner;
  const std::vector<Case> cases = {
      {"read-only folder, writable file: written in place", folderReadOnly, readWrite, true, {}},
      {"read-only folder and file", folderReadOnly, readOnly, false, SaveFailure::Unwritable},
      // A file the player marked read-only is not replaced behind his back.
      {"writable folder, read-only file", folderReadWrite, readOnly, false,
       SaveFailure::Unwritable},
      {"file the player cannot read", folderReadWrite, QFile::WriteOwner, false,
       SaveFailure::Unreadable},
  };
  AsOrdinaryUser player(configHome.path());
  if (!player.Acting()) GTEST_SKIP() << "cannot act as an ordinary user";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = QFileInfo(FilePath()).path();
    QFile::setPermissions(folder, folderReadWrite);
    QDir(folder).removeRecursively();
    const QByteArray before("[common]\ntongue=0\nplayer=Anna\n");
    WriteRawFile(before);
    ASSERT_TRUE(QFile::setPermissions(FilePath(), c.file));
    ASSERT_TRUE(QFile::setPermissions(folder, c.folder));
    {
      IniSettingsStore store;
      std::vector<std::pair<SavedData, SaveFailure>> told;
      store.SaveFailed = [&](SavedData what, SaveFailure why) { told.emplace_back(what, why); };
      store.WriteInteger("common", "tongue", 1);
      EXPECT_EQ(store.LastWriteSucceeded(), c.saved);
      EXPECT_EQ(store.ReadInteger("common", "tongue", -1), 1);
      if (c.told) {
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], std::make_pair(SavedData::Settings, *c.told));
      } else {
        EXPECT_TRUE(told.empty());
      }
      QFile::setPermissions(folder, folderReadWrite);
      QFile::setPermissions(FilePath(), readWrite);
      if (!c.saved) {
        EXPECT_EQ(FileBytes(FilePath()), before);
        EXPECT_TRUE(QDir(folder).entryList({"*.damaged-*"}, QDir::Files).isEmpty());
      }
      // The next save, of anything, brings the earlier change along.
      store.WriteInteger("common", "backmode", 3);
      EXPECT_TRUE(store.LastWriteSucceeded());
    }
    EXPECT_EQ(RawValue(FilePath(), "tongue"), "1");
    EXPECT_EQ(RawValue(FilePath(), "backmode"), "3");
    EXPECT_EQ(RawValue(FilePath(), "player"), "Anna");
  }
}

// On a full disk Qt's save file would put an empty file in place of the settings and report
// success; the store does not try a save that cannot fit, tells it, and keeps its changes.
TEST_F(SettingsStoreTest, FullDiskKeepsTheFileWhole) {
  QTemporaryDir disk;
  const QByteArray diskPath = QFile::encodeName(disk.path());
  if (::mount("tmpfs", diskPath.constData(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "no small disk can be mounted here";
  }
  const QString file = disk.path() + "/V3.ini";
  const QByteArray before("[common]\ntongue=0\nplayer=Anna\n");
  {
    QFile settings(file);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(before);
  }
  QFile filler(disk.path() + "/filler");
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  while (filler.write(QByteArray(1024, 'f')) > 0) {
  }
  filler.close();
  {
    IniSettingsStore store(file);
    std::vector<std::pair<SavedData, SaveFailure>> told;
    store.SaveFailed = [&](SavedData what, SaveFailure why) { told.emplace_back(what, why); };
    store.WriteInteger("common", "tongue", 1);
    EXPECT_FALSE(store.LastWriteSucceeded());
    EXPECT_EQ(told, (std::vector{std::make_pair(SavedData::Settings, SaveFailure::Unwritable)}));
    EXPECT_EQ(store.ReadInteger("common", "tongue", -1), 1);
    EXPECT_EQ(FileBytes(file), before);
    QFile::remove(filler.fileName());
    store.WriteInteger("common", "backmode", 3);
    EXPECT_TRUE(store.LastWriteSucceeded());
  }
  EXPECT_EQ(RawValue(file, "tongue"), "1");
  EXPECT_EQ(RawValue(file, "player"), "Anna");
  ::umount(diskPath.constData());
}

TEST_F(SettingsStoreTest, DamagedFileIsKeptAsideAndTheGameGoesOnWithDefaults) {
  static constexpr char kMangled[] = "[common\n\x00\x00\xff\xfe=\n[[[]]]\n=\n\\\n\"unterminated";
  std::mt19937 random(20261212);
  QByteArray binary;
  for (int i = 0; i < 200000; ++i) binary.append(static_cast<char>(random() & 0xFF));
  // What a text editor makes of a good file when told to save it as UTF-16.
  const QString good = "[common]\ntongue=1\nhs0=\"t,Kn. xhVaDu0\"\n";
  QByteArray utf16("\xFF\xFE");
  utf16.append(reinterpret_cast<const char*>(good.utf16()), good.size() * 2);
  struct Case {
    const char* what;
    QByteArray content;
    int tongue;  // as read before the first change
  };
  const std::vector<Case> cases = {
      {"binary", binary, -1},
      {"UTF-16", utf16, -1},
      {"one huge line", QByteArray(8 * 1024 * 1024, 'g'), -1},
      {"garbage lines", QByteArray("x y z\n").repeated(100000), -1},
      {"mangled", QByteArray::fromRawData(kMangled, sizeof kMangled - 1), -1},
      // Values around a line that is none are still read; the line is kept in the copy.
      {"stray line", "[common]\ntongue=1\nthis is no setting\nsound=0\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(QFileInfo(FilePath()).path()).removeRecursively();
    WriteRawFile(c.content);
    IniSettingsStore store;
    EXPECT_EQ(store.ReadInteger("common", "tongue", -1), c.tongue);
    EXPECT_EQ(store.ReadString("common", "hs0", ""), "");
    // Reading, or a change that changes nothing, replaces nothing and so keeps nothing aside.
    store.DeleteValue("common", "nothing");
    EXPECT_TRUE(DamagedCopies(FilePath()).isEmpty());
    EXPECT_EQ(FileBytes(FilePath()), c.content);

    store.WriteInteger("common", "backmode", 3);
    EXPECT_TRUE(store.LastWriteSucceeded());
    const QStringList copies = DamagedCopies(FilePath());
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(QFileInfo(FilePath()).path() + '/' + copies.front(), store.DamagedCopyPath());
    EXPECT_TRUE(FileBytes(store.DamagedCopyPath()) == c.content);
    EXPECT_EQ(IniSettingsStore().ReadInteger("common", "backmode", 0), 3);
    EXPECT_EQ(IniSettingsStore().ReadInteger("common", "tongue", -1), c.tongue);
    // The new file is sound: the next change keeps nothing more aside.
    store.WriteInteger("common", "backmode", 4);
    EXPECT_EQ(DamagedCopies(FilePath()).size(), 1);
  }
}

// Qt reads such a file whole but calls it a syntax error, and writes it back without the mark:
// its values stay, and the file as it was is kept beside it.
TEST_F(SettingsStoreTest, ByteOrderMarkOfUtf8ReadsWhole) {
  const QByteArray content("\xEF\xBB\xBF[common]\r\ntongue=1\r\nplayer=J\xC3\xBCrgen\r\n");
  WriteRawFile(content);
  IniSettingsStore store;
  EXPECT_EQ(store.ReadInteger("common", "tongue", -1), 1);
  EXPECT_EQ(store.ReadString("common", "player", ""), "J\xC3\xBCrgen");
  store.WriteInteger("common", "backmode", 2);
  EXPECT_EQ(FileBytes(store.DamagedCopyPath()), content);
  QSettings qt(FilePath(), QSettings::IniFormat);
  EXPECT_EQ(qt.value("common/player").toString().toStdString(), "J\xC3\xBCrgen");
}

// Files of earlier versions were written by Qt's own INI code; both must read each other's.
TEST_F(SettingsStoreTest, FilesReadTheSameWayAsQtsOwnIniSettings) {
  const TChiffre chiffre("", 0);
  std::vector<std::string> texts = {"200,0,1,100,100,809,596",
                                    "  blanks  ",
                                    " lead",
                                    "trail ",
                                    "a=b;c#d\\e\"f'",
                                    "@ByteArray(x)",
                                    "@@twice",
                                    "@",
                                    "J\xC3\xBCrgen",
                                    "[common]",
                                    "line\nbreak\r\ttab",
                                    std::string("\x01"
                                                "5x\x1f"
                                                "a",
                                                5),
                                    "\x7f",
                                    "",
                                    ",",
                                    ", ,",
                                    "#hash",
                                    ";semi",
                                    "quote\"",
                                    "back\\slash\\",
                                    "Mr.Quibble",
                                    "Mr. Quibble"};
  for (const char* entry : {"0,Mr. Quibble", "12345,Anna, Berta", "7,", "-3,J\xC3\xBCrgen"}) {
    texts.push_back(chiffre.Encode(entry));
  }
  // Earlier version writes, this one reads.
  {
    QSettings qt(FilePath(), QSettings::IniFormat);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      qt.setValue(QString("common/k%1").arg(i), QString::fromStdString(texts[i]));
    }
  }
  {
    IniSettingsStore store;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(store.ReadString("common", "k" + std::to_string(i), "missing"), texts[i]) << i;
    }
  }
  // This one writes, Qt reads (lists joined again, as the earlier version read them).
  QFile::remove(FilePath());
  {
    IniSettingsStore store;
    SettingsStore::Batch batch(store);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      store.WriteString("common", "k" + std::to_string(i), texts[i]);
    }
  }
  QSettings qt(FilePath(), QSettings::IniFormat);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QVariant value = qt.value(QString("common/k%1").arg(i));
    const QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(',')
                                                                  : value.toString();
    EXPECT_EQ(text.toStdString(), texts[i]) << i;
  }
}

TEST_F(SettingsStoreTest, HandEditedFileReadsAsQtReadsIt) {
  WriteRawFile(
      "; made by hand\n"
      "# another comment\n"
      "[common]\n"
      "  tongue = 1 ; German\n"
      "player=\"Anna; the best\" \n"
      "hs0=a, b ,c\n"
      "hs1=con\\\n"
      "tinued\n"
      "hs2=\\x41\\101\\q\n"
      "[other]\n"
      "tongue=0\n"
      "[common]\n"
      "sound=0\n"
      "sound=1\n");
  IniSettingsStore store;
  EXPECT_EQ(store.ReadInteger("common", "tongue", -1), 1);
  EXPECT_EQ(store.ReadString("common", "player", ""), "Anna; the best");
  EXPECT_EQ(store.ReadString("common", "hs0", ""), "a,b,c");
  EXPECT_EQ(store.ReadString("common", "hs1", ""), "continued");
  EXPECT_EQ(store.ReadString("common", "hs2", ""), "AA");
  EXPECT_TRUE(store.ReadBool("common", "sound", false));
  // A change keeps every other value, of this section and others, as it was.
  store.WriteInteger("common", "backmode", 2);
  QSettings qt(FilePath(), QSettings::IniFormat);
  EXPECT_EQ(qt.value("common/player").toString(), "Anna; the best");
  EXPECT_EQ(qt.value("common/hs1").toString(), "continued");
  EXPECT_EQ(qt.value("other/tongue").toString(), "0");
  EXPECT_EQ(qt.value("common/backmode").toString(), "2");
  // Qt takes the '#' line for a broken one and writes the file back without it: the file as
  // the player left it is kept beside the new one.
  EXPECT_EQ(DamagedCopies(FilePath()).size(), 1);
}

TEST_F(SettingsStoreTest, ABatchIsOneReplacementAndOtherCopiesWritesAreKept) {
  IniSettingsStore first;
  IniSettingsStore second;
  first.WriteString("common", "player", "Anna");
  // The other copy of the game sees it at its next read, and what it writes keeps it.
  EXPECT_EQ(second.ReadString("common", "player", ""), "Anna");
  second.WriteInteger("common", "backmode", 5);
  {
    SettingsStore::Batch batch(first);
    first.WriteInteger("common", "tongue", 1);
    first.WriteInteger("common", "backmode", 6);
    // Inside the batch the store sees its own values; the file is still the old one.
    EXPECT_EQ(first.ReadInteger("common", "tongue", -1), 1);
    EXPECT_EQ(RawValue(FilePath(), "tongue"), "missing");
    EXPECT_EQ(RawValue(FilePath(), "backmode"), "5");
    {
      SettingsStore::Batch inner(first);
      first.WriteString("common", "hs0", "inner");
    }
    EXPECT_EQ(RawValue(FilePath(), "hs0"), "missing");
  }
  EXPECT_EQ(RawValue(FilePath(), "tongue"), "1");
  EXPECT_EQ(RawValue(FilePath(), "hs0"), "inner");
  EXPECT_EQ(second.ReadInteger("common", "backmode", 0), 6);
  EXPECT_EQ(second.ReadString("common", "player", ""), "Anna");
}

TEST_F(SettingsStoreTest, ALinkedOrPrivateFileStaysSoAfterAChange) {
  QTemporaryDir elsewhere;
  const QString real = elsewhere.path() + "/tessary.ini";
  {
    QFile file(real);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[common]\ntongue=1\n");
  }
  ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(FilePath()).path()));
  ASSERT_TRUE(QFile::link(real, FilePath()));
  IniSettingsStore store;
  EXPECT_EQ(store.ReadInteger("common", "tongue", -1), 1);
  store.WriteInteger("common", "backmode", 4);
  EXPECT_TRUE(store.LastWriteSucceeded());
  EXPECT_TRUE(QFileInfo(FilePath()).isSymLink());
  EXPECT_EQ(RawValue(real, "backmode"), "4");
  const QFile::Permissions others =
      QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
  EXPECT_EQ(QFile::permissions(real) & others, QFile::Permissions());
  EXPECT_EQ(IniSettingsStore().ReadInteger("common", "backmode", 0), 4);
}

// A lock file is written the moment it is made; one left empty by a killed writer would hold
// every save off for half a minute. Locks in use, and the player's own files, stay.
TEST_F(SettingsStoreTest, AbandonedEmptyLocksGoAtTheNextStart) {
  WriteRawFile("[common]\ntongue=1\n");
  const QString base = FilePath();
  const QStringList players = {base + ".Ab12Cd", base + ".backup",
                               base + ".damaged-20260101-120000"};
  for (const QString& path : QStringList{base + ".lock", base + ".update.lock"} + players) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    if (players.contains(path)) file.write("[common]\nhalf a fi");
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
  }
  {
    IniSettingsStore store;
    EXPECT_FALSE(QFileInfo::exists(base + ".lock"));
    EXPECT_FALSE(QFileInfo::exists(base + ".update.lock"));
    for (const QString& path : players) EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(store.ReadInteger("common", "tongue", -1), 1);
  }
  // A fresh empty lock may be a lock being made; a held one is in use.
  QFile(base + ".lock").open(QIODevice::WriteOnly);
  QLockFile held(base + ".update.lock");
  ASSERT_TRUE(held.tryLock(0));
  IniSettingsStore store;
  EXPECT_TRUE(QFileInfo::exists(base + ".lock"));
  EXPECT_TRUE(QFileInfo::exists(base + ".update.lock"));
}

// A copy killed between making a lock file and writing it, moments before this copy saves: the
// lock is new, so start-up leaves it, yet the save must not wait Qt's half minute for it.
TEST_F(SettingsStoreTest, AFreshAbandonedLockHoldsASaveOffOnlyBriefly) {
  WriteRawFile("[common]\ntongue=1\n");
  const QString base = FilePath();
  IniSettingsStore store;
  for (const QString& lock : {base + ".lock", base + ".update.lock"}) {
    ASSERT_TRUE(QFile(lock).open(QIODevice::WriteOnly));
  }
  QElapsedTimer took;
  took.start();
  EXPECT_TRUE(store.Update(SavedData::Settings, [&] { store.WriteInteger("common", "sound", 0); }));
  // Qt itself would wait 30 s for the one, the update 5 s for the other.
  EXPECT_LT(took.elapsed(), 4000 + 2 * 2000);
  EXPECT_EQ(RawValue(base, "sound"), "0");
  EXPECT_FALSE(QFileInfo::exists(base + ".lock"));
  EXPECT_FALSE(QFileInfo::exists(base + ".update.lock"));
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
    writer.start(TESSARY_STORE_WRITER, {"big", reader.FilePath(), QString::number(firstMark)});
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
