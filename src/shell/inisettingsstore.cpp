#include "shell/inisettingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStorageInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {

// A save takes milliseconds; a copy of the game that holds the list longer is stuck, and the
// list is saved without waiting for it any more.
constexpr int kUpdateWaitMs = 5000;
// A lock file is written the moment it is made; one still empty after this long was left by
// a process killed in between, and Qt would hold every save off for half a minute for it.
constexpr qint64 kAbandonedLockMs = 2000;
// Beyond the file itself a save needs its lock file and the file system's own blocks.
constexpr qint64 kSpareBytes = 16 * 1024;

QString KeyPath(const std::string& section, const std::string& key) {
  const QString name = QString::fromStdString(key);
  return section.empty() ? name : QString::fromStdString(section) + '/' + name;
}

std::unique_ptr<QSettings> OpenSettings(const QString& path) {
  auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
  // Where the folder takes no new file but the file is writable, write it in place.
  settings->setAtomicSyncRequired(false);
  return settings;
}

// Bytes that Qt's INI reading takes apart without a syntax error, so that writing back what it
// read would lose the rest: a NUL, or the mark of a UTF-16 or UTF-32 file.
bool HoldsBytesQtCannotRead(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray start = file.peek(4);
  if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF") ||
      start == QByteArray("\0\0\xFE\xFF", 4)) {
    return true;
  }
  while (!file.atEnd()) {
    const QByteArray chunk = file.read(1 << 16);
    if (chunk.isEmpty()) return false;
    if (std::memchr(chunk.constData(), 0, chunk.size()) != nullptr) return true;
  }
  return false;
}

// Whether Qt, writing back every value it read, would read the same values again. On some hand
// edits it would not (a key under an empty section name, an open quote before a list, a stored
// float, ...): such a file is kept aside before it is replaced, as a damaged one is.
bool RewriteKeepsValues(const QSettings& settings) {
  const QTemporaryDir scratch;
  if (!scratch.isValid()) return true;
  const QStringList keys = settings.allKeys();
  {
    QSettings trial(scratch.filePath("written.ini"), QSettings::IniFormat);
    for (const QString& key : keys) trial.setValue(key, settings.value(key));
  }
  // Read under a name of its own: Qt trusts what it read of a file it has seen before.
  QFile::copy(scratch.filePath("written.ini"), scratch.filePath("read.ini"));
  const QSettings reread(scratch.filePath("read.ini"), QSettings::IniFormat);
  if (reread.allKeys() != keys) return false;
  for (const QString& key : keys) {
    // Qt finds a number equal to its text; a number Qt writes back as text is a change all the
    // same, since it then reads as a text where it read as nothing.
    const QVariant before = settings.value(key);
    const QVariant after = reread.value(key);
    if (after.typeId() != before.typeId() || after != before) return false;
  }
  return true;
}

// Takes away a lock file that is empty and that nobody holds (a living holder keeps it locked),
// if it is old enough to be sure. Answers whether such a lock is there, too new to take; one
// that could not be taken away (a folder that allows no change) is not waited for.
bool FreshEmptyLockLeft(const QString& lockPath, bool oldEnough) {
  const QFileInfo info(lockPath);
  if (!info.isFile() || info.size() != 0) return false;
  const QByteArray path = QFile::encodeName(lockPath);
  const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  bool freshLeft = false;
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    oldEnough =
        oldEnough || info.lastModified().msecsTo(QDateTime::currentDateTime()) >= kAbandonedLockMs;
    if (oldEnough) ::unlink(path.constData());
    freshLeft = !oldEnough;
  }
  ::close(descriptor);
  return freshLeft;
}

// At start-up only a lock old enough to be abandoned goes; nothing waits.
void RemoveAbandonedLock(const QString& lockPath) { FreshEmptyLockLeft(lockPath, false); }

// Before a save: an empty lock that stays empty and unheld for the grace time was left by a
// process killed between making and writing it, however new its date.
void ClearAbandonedLockBeforeSave(const QString& lockPath) {
  QElapsedTimer waited;
  waited.start();
  while (FreshEmptyLockLeft(lockPath, waited.elapsed() >= kAbandonedLockMs)) {
    QThread::msleep(20);
  }
}

}  // namespace

class IniSettingsStore::UpdateLock {
 public:
  explicit UpdateLock(const QString& path) : lock_(path) {
    lock_.setStaleLockTime(kAbandonedLockMs * 10);
    // A folder that takes no lock file takes no other copy's either.
    lock_.tryLock(kUpdateWaitMs);
  }

 private:
  QLockFile lock_;
};

IniSettingsStore::IniSettingsStore() : IniSettingsStore(DefaultFilePath()) {}

IniSettingsStore::IniSettingsStore(QString filePath) : filePath_(std::move(filePath)) {
  RemoveAbandonedLock(filePath_ + ".lock");
  RemoveAbandonedLock(filePath_ + ".update.lock");
  settings_ = OpenSettings(filePath_);
  // Every section read at once: Qt reading one section alone can take another view of a
  // hand-edited file than reading all of them, which is what it writes back.
  settings_->allKeys();
}

IniSettingsStore::~IniSettingsStore() = default;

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
  const QString path = KeyPath(section, key);
  // This run's changes that are not in the file yet read as written.
  for (auto change = unsaved_.rbegin(); change != unsaved_.rend(); ++change) {
    if (change->Key != path) continue;
    if (!change->Text) return std::nullopt;
    return change->Text->toStdString();
  }
  const QVariant value = settings_->value(path);
  // An unquoted text with commas comes back split into a list; it was one text when written.
  if (value.typeId() == QMetaType::QStringList) {
    return value.toStringList().join(',').toStdString();
  }
  // Anything else that is not plain text (a value typed by hand as @Variant(...), say) is
  // nothing this game wrote, so it reads like a missing value.
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return value.toString().toStdString();
}

void IniSettingsStore::Stage(const std::string& section, const std::string& key,
                             const std::optional<std::string>& text) {
  // A delete of nothing changes nothing, and is no reason to write the file.
  if (!text && !ReadText(section, key) && !settings_->contains(KeyPath(section, key))) return;
  unsaved_.push_back(
      {KeyPath(section, key), text ? std::optional(QString::fromStdString(*text)) : std::nullopt});
}

void IniSettingsStore::Reopen() {
  // Made while the old one still lives, the new view shares what Qt has read of the file
  // instead of reading it again.
  std::unique_ptr<QSettings> fresh = OpenSettings(filePath_);
  settings_ = std::move(fresh);
}

void IniSettingsStore::Refresh() {
  if (settings_->status() != QSettings::NoError) Reopen();
  settings_->sync();
  settings_->allKeys();
}

bool IniSettingsStore::Commit() {
  if (unsaved_.empty()) return true;
  if (!damageChecked_ && QFileInfo(filePath_).isFile() &&
      settings_->status() != QSettings::AccessError) {
    const bool damaged = settings_->status() == QSettings::FormatError ||
                         HoldsBytesQtCannotRead(filePath_) || !RewriteKeepsValues(*settings_);
    // Nothing of it is lost: if it cannot be kept, it is not replaced either.
    if (damaged && !KeepDamagedFileAside()) return false;
    damageChecked_ = true;
  }
  if (!RoomToSave()) return false;
  if (settings_->status() != QSettings::NoError) Reopen();
  // The changes go to Qt's settings only now, right before they are written: changes Qt holds
  // it also writes by itself, later, where the checks above are not made.
  for (const Unsaved& change : unsaved_) {
    if (change.Text) {
      settings_->setValue(change.Key, *change.Text);
    } else {
      settings_->remove(change.Key);
    }
  }
  ClearAbandonedLockBeforeSave(filePath_ + ".lock");
  settings_->sync();
  if (settings_->status() != QSettings::NoError) return false;
  damageChecked_ = true;
  unsaved_.clear();
  return true;
}

bool IniSettingsStore::RoomToSave() const {
  // Qt's save file misses a write that the disk refuses once the data is in its buffer, and
  // puts the short file in place of the whole one, reporting success: on a full disk the
  // settings would be emptied. So a save is tried only where the new file fits beside the old.
  const QFileInfo file(filePath_);
  const QStorageInfo storage(file.absolutePath());
  if (!storage.isValid()) return true;
  qint64 changed = 0;
  for (const Unsaved& change : unsaved_) {
    changed += change.Key.size() + (change.Text ? change.Text->toUtf8().size() : 0) + 8;
  }
  return storage.bytesAvailable() >= file.size() + changed + kSpareBytes;
}

SaveFailure IniSettingsStore::FailureReason() const {
  QFile file(filePath_);
  return file.exists() && !file.open(QIODevice::ReadOnly) ? SaveFailure::Unreadable
                                                          : SaveFailure::Unwritable;
}

void IniSettingsStore::BeginUpdate() {
  ClearAbandonedLockBeforeSave(filePath_ + ".update.lock");
  updateLock_ = std::make_unique<UpdateLock>(filePath_ + ".update.lock");
  Refresh();
}

void IniSettingsStore::EndUpdate() { updateLock_.reset(); }

bool IniSettingsStore::KeepDamagedFileAside() {
  const QString stem =
      filePath_ + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  QString target = stem;
  for (int n = 2; QFileInfo::exists(target); ++n) target = stem + '-' + QString::number(n);
  // A second name for the same file costs nothing and cannot fail half-way; a copy is the
  // fallback where the file system has no such names.
  if (::link(QFile::encodeName(filePath_).constData(), QFile::encodeName(target).constData()) !=
          0 &&
      !QFile::copy(filePath_, target)) {
    return false;
  }
  damagedCopyPath_ = target;
  return true;
}
