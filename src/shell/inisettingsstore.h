#pragma once

#include <QString>

#include <optional>
#include <string>

#include "shell/settingsstore.h"

// The settings as an INI file, one group per section. The store keeps no copy: every call opens
// the file, does its one read or write and lets go, so what one call writes the next call sees,
// in this process or another. A write replaces the whole file through a temporary file, so a
// crash leaves the old content or the new, never half of it.
class IniSettingsStore : public SettingsStore {
 public:
  // The player's own file: $XDG_CONFIG_HOME/Bluvane/Tessary/V3.ini, ~/.config when unset.
  IniSettingsStore();
  explicit IniSettingsStore(QString filePath);

  static QString DefaultFilePath();
  const QString& FilePath() const { return filePath_; }

  void WriteString(const std::string& section, const std::string& key,
                   const std::string& text) override;
  void DeleteValue(const std::string& section, const std::string& key) override;

  // Whether the last write or delete reached the file; the game has nothing to tell the player
  // about a failed one, but a caller that cares can ask.
  bool LastWriteSucceeded() const { return lastWriteSucceeded_; }

 protected:
  std::optional<std::string> ReadText(const std::string& section,
                                      const std::string& key) const override;

 private:
  QString filePath_;
  bool lastWriteSucceeded_ = true;
};
