#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/settingsstore.h"

// The settings as an INI file, one group per section, in the syntax Qt's INI settings use, so
// files of earlier versions read as they were and what this store writes reads the same way.
//
// The file is read once and kept in memory; it is read again only when it has changed on disk
// (another copy of the game may have written it). Each change replaces the whole file from
// memory through a temporary file in the same folder, synced and renamed over the old one, so
// a crash leaves the old content or the new, never a mixture.
//
// A file that is no INI text (binary, UTF-16, or with lines that are neither section, value
// nor comment) is copied aside as "<name>.damaged-<date>-<time>" before the first change
// replaces it; the store goes on with what it could read, which for binary is nothing.
class IniSettingsStore : public SettingsStore {
 public:
  // The player's own file: $XDG_CONFIG_HOME/Bluvane/Tessary/V3.ini, ~/.config when unset.
  IniSettingsStore();
  // Removes what interrupted writes of earlier runs left beside the file.
  explicit IniSettingsStore(QString filePath);
  ~IniSettingsStore() override;

  static QString DefaultFilePath();
  const QString& FilePath() const { return filePath_; }

  // Whether the last change reached the file; the game has nothing to tell the player about a
  // failed one, but a caller that cares can ask. What this run wrote stays visible to it.
  bool LastWriteSucceeded() const { return lastWriteSucceeded_; }
  // Where this store kept the damaged file it replaced; empty when it replaced none.
  const QString& DamagedCopyPath() const { return damagedCopyPath_; }

 protected:
  std::optional<std::string> ReadText(const std::string& section,
                                      const std::string& key) const override;
  void Stage(const std::string& section, const std::string& key,
             const std::optional<std::string>& text) override;
  void Commit() override;

 private:
  struct Content;
  struct Change {
    std::string Section;
    std::string Key;
    std::optional<std::string> Raw;  // the value as it stands in the file; none to delete
  };
  struct FileStamp;

  // Loads the file again when it is not the one last read or written.
  void Refresh() const;
  void Load() const;
  bool Apply(const Change& change) const;
  bool WriteFile();
  bool KeepDamagedFileAside();
  void RemoveStaleTemporaries() const;

  QString filePath_;
  mutable std::unique_ptr<Content> content_;
  mutable std::unique_ptr<FileStamp> stamp_;
  // Changes not yet in the file; they outlive a reload of the file under them.
  std::vector<Change> pending_;
  // Memory holds something the file lacks.
  mutable bool dirty_ = false;
  bool lastWriteSucceeded_ = true;
  QString damagedCopyPath_;
};
