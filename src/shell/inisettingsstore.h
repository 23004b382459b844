#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/settingsstore.h"

class QSettings;

// The settings as an INI file, one group per section, read and written by Qt's own INI
// settings: what is read is what they read, and each change is merged into the file as it
// stands on disk and replaces it whole, so a crash leaves the old content or the new.
//
// Before its first change replaces a file that Qt's reading would not keep whole (a NUL byte,
// a UTF-16 or UTF-32 byte-order mark, a syntax error, or values that Qt would not read back
// as they were after writing them), the store copies the file aside as
// "<name>.damaged-<date>-<time>". Where the folder takes no new file but the file itself is
// writable, the file is written in place.
class IniSettingsStore : public SettingsStore {
 public:
  // The player's own file: $XDG_CONFIG_HOME/Bluvane/Tessary/V3.ini, ~/.config when unset.
  IniSettingsStore();
  explicit IniSettingsStore(QString filePath);
  ~IniSettingsStore() override;

  static QString DefaultFilePath();
  const QString& FilePath() const { return filePath_; }
  // Where this store kept the damaged file it replaced; empty when it replaced none.
  const QString& DamagedCopyPath() const { return damagedCopyPath_; }

  void Refresh() override;
  std::string Location() const override { return filePath_.toStdString(); }

 protected:
  std::optional<std::string> ReadText(const std::string& section,
                                      const std::string& key) const override;
  void Stage(const std::string& section, const std::string& key,
             const std::optional<std::string>& text) override;
  bool Commit() override;
  SaveFailure FailureReason() const override;
  void BeginUpdate() override;
  void EndUpdate() override;

 private:
  struct Unsaved {
    QString Key;
    std::optional<QString> Text;  // none for a delete
  };
  class UpdateLock;

  // A fresh view of the file: Qt's settings keep the first error they met for good, and each
  // save must be judged on its own.
  void Reopen();
  bool KeepDamagedFileAside();
  bool RoomToSave() const;

  QString filePath_;
  std::unique_ptr<QSettings> settings_;
  // Changes that have not reached the file yet, in the order they were made; they read back
  // before the file's values.
  std::vector<Unsaved> unsaved_;
  bool damageChecked_ = false;
  QString damagedCopyPath_;
  std::unique_ptr<UpdateLock> updateLock_;
};
