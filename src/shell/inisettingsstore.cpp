#include "shell/inisettingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <utility>


namespace {

QString KeyPath(const std::string& section, const std::string& key) {
  return QString::fromStdString(section) + '/' + QString::fromStdString(key);
}

}  // namespace

IniSettingsStore::IniSettingsStore() : filePath_(DefaultFilePath()) {}

IniSettingsStore::IniSettingsStore(QString filePath) : filePath_(std::move(filePath)) {}

QString IniSettingsStore::DefaultFilePath() {
  // A relative XDG_CONFIG_HOME is invalid by the base-directory rules and is ignored.
  QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (configHome.isEmpty() || QDir::isRelativePath(configHome)) {
    configHome = QDir::homePath() + "/.config";
  }
  return configHome + "/Bluvane/Tessary/V3.ini";
}

std::optional<std::string> IniSettingsStore::ReadText(const std::string& section,
                                                      const std::string& key) const {
  // QSettings would not write on a pure read, but checking first keeps a read from touching the
  // folder at all when there is nothing to read.
  if (!QFileInfo(filePath_).isFile()) return std::nullopt;
  // No check of status(): after a write that could not reach the file Qt reports an access
  // error on every later open, yet the file is as readable as before, and what this run wrote
  // stays visible to this run. A file Qt cannot make sense of simply holds fewer values.
  QSettings settings(filePath_, QSettings::IniFormat);
  const QVariant value = settings.value(KeyPath(section, key));
  // An unquoted text with commas comes back split into a list; it was one text when written.
  if (value.typeId() == QMetaType::QStringList) {
    return value.toStringList().join(',').toStdString();
  }
  // Anything else that is not plain text (a value typed by hand as @Variant(...), say) is
  // nothing this game wrote, so it reads like a missing value.
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return value.toString().toStdString();
}

void IniSettingsStore::WriteString(const std::string& section, const std::string& key,
                                   const std::string& text) {
  // QSettings creates the folders on sync and replaces the file through a temporary one.
  QSettings settings(filePath_, QSettings::IniFormat);
  settings.setValue(KeyPath(section, key), QString::fromStdString(text));
  settings.sync();
  lastWriteSucceeded_ = settings.status() == QSettings::NoError;
}

void IniSettingsStore::DeleteValue(const std::string& section, const std::string& key) {
  lastWriteSucceeded_ = true;
  if (!QFileInfo(filePath_).isFile()) return;
  QSettings settings(filePath_, QSettings::IniFormat);
  if (!settings.contains(KeyPath(section, key))) return;
  settings.remove(KeyPath(section, key));
  settings.sync();
  lastWriteSucceeded_ = settings.status() == QSettings::NoError;
}
