#include "storeroundtrip.h"

#include "shell/inisettingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace {

constexpr const char* kChangedSection = "common";
constexpr const char* kChangedKey = "fuzzed";
constexpr const char* kChangedText = "written, once";

QString ScratchFolder() {
  static const QString folder = [] {
    QString path = QDir::tempPath() + "/tessary-store-check-" +
                   QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(path);
    return path;
  }();
  return folder;
}

// Qt keeps what it read of a file for as long as the process runs and trusts it while size and
// time stamp stay; each reading gets a name of its own so that it is read afresh.
QString FreshPath() {
  static long counter = 0;
  return ScratchFolder() + "/" + QString::number(++counter) + ".ini";
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string Show(const std::optional<QString>& text) {
  return text ? '"' + text->toStdString() + '"' : std::string("(none)");
}

}  // namespace

std::map<QString, std::optional<QString>> QtReading(const QByteArray& bytes) {
  std::map<QString, std::optional<QString>> values;
  const QString path = FreshPath();
  if (!WriteBytes(path, bytes)) return values;
  {
    QSettings settings(path, QSettings::IniFormat);
    for (const QString& key : settings.allKeys()) {
      const QVariant value = settings.value(key);
      if (value.typeId() == QMetaType::QStringList) {
        values[key] = value.toStringList().join(',');
      } else if (value.typeId() == QMetaType::QString) {
        values[key] = value.toString();
      } else {
        values[key] = std::nullopt;
      }
    }
  }
  QFile::remove(path);
  return values;
}

std::string CheckStoreRoundTrip(const QByteArray& bytes) {
  const std::map<QString, std::optional<QString>> before = QtReading(bytes);
  const QString path = FreshPath();
  if (!WriteBytes(path, bytes)) return "scratch file not written";
  std::string trouble;
  bool keptAside = false;
  {
    IniSettingsStore store(path);
    for (const auto& [key, text] : before) {
      const qsizetype slash = key.indexOf('/');
      const std::string section = slash < 0 ? std::string() : key.left(slash).toStdString();
      const std::string name = key.mid(slash + 1).toStdString();
      // A key without a name of its own ("/" alone) is nothing a section and key can ask for.
      if (name.empty()) continue;
      // Missing only when neither of two defaults can be told from the value.
      const std::string read = store.ReadString(section, name, "a");
      const bool missing = read == "a" && store.ReadString(section, name, "b") == "b";
      const std::optional<QString> got =
          missing ? std::nullopt : std::optional(QString::fromStdString(read));
      if (got != text) {
        trouble = "read " + key.toStdString() + ": " + Show(got) + " where Qt reads " + Show(text);
        break;
      }
    }
    if (trouble.empty()) {
      store.WriteString(kChangedSection, kChangedKey, kChangedText);
      if (!store.LastWriteSucceeded()) trouble = "save failed";
    }
    // A file Qt cannot take whole is kept as it was before the save replaces it; the new file
    // is what Qt makes of it, and that is what is read from then on.
    keptAside = !store.DamagedCopyPath().isEmpty();
    if (keptAside && ReadBytes(store.DamagedCopyPath()) != bytes) trouble = "damaged copy differs";
    if (keptAside) QFile::remove(store.DamagedCopyPath());
  }
  if (trouble.empty() && !keptAside) {
    std::map<QString, std::optional<QString>> expected = before;
    expected[QString(kChangedSection) + '/' + kChangedKey] = QString(kChangedText);
    const std::map<QString, std::optional<QString>> after = QtReading(ReadBytes(path));
    for (const auto& [key, text] : expected) {
      // A key Qt lists but cannot give a value for reads as missing: so does one it dropped.
      const auto found = after.find(key);
      const std::optional<QString> got = found == after.end() ? std::nullopt : found->second;
      if (got != text) {
        trouble = "saved " + key.toStdString() + ": " + Show(got) + " where it was " + Show(text);
        break;
      }
    }
    for (const auto& [key, text] : after) {
      if (trouble.empty() && text && !expected.contains(key)) {
        trouble = "save added " + key.toStdString();
      }
    }
  }
  QFile::remove(path);
  QFile::remove(path + ".lock");
  QFile::remove(path + ".update.lock");
  return trouble;
}
