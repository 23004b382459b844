#pragma once

#include <optional>
#include <string>

#include "shell/settingstext.h"

// Named string values in sections, read with a default and written back at once.
// Integers are decimal text, booleans "1"/"0"; anything unreadable gives the caller's default.
// Every store reads and writes its types by these same rules; a store only keeps the texts.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  int ReadInteger(const std::string& section, const std::string& key, int fallback) const {
    const std::optional<std::string> text = ReadText(section, key);
    return text ? ParseSettingsInteger(*text).value_or(fallback) : fallback;
  }
  bool ReadBool(const std::string& section, const std::string& key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
  }
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& fallback) const {
    return ReadText(section, key).value_or(fallback);
  }
  void WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, std::to_string(value));
  }
  void WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
  }

  virtual void WriteString(const std::string& section, const std::string& key,
                           const std::string& text) = 0;
  virtual void DeleteValue(const std::string& section, const std::string& key) = 0;

 protected:
  // The stored text, or none when there is no such value or it is not a text.
  virtual std::optional<std::string> ReadText(const std::string& section,
                                              const std::string& key) const = 0;
};

inline constexpr const char* kCommonSection = "common";
