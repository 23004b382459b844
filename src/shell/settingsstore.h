#pragma once

#include <string>

// Named string values in sections, read with a default and written back at once.
// Integers are decimal text, booleans "1"/"0"; anything unreadable gives the caller's default.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual int ReadInteger(const std::string& section, const std::string& key, int fallback) = 0;
  virtual bool ReadBool(const std::string& section, const std::string& key, bool fallback) = 0;
  virtual std::string ReadString(const std::string& section, const std::string& key,
                                 const std::string& fallback) = 0;
  virtual void WriteInteger(const std::string& section, const std::string& key, int value) = 0;
  virtual void WriteBool(const std::string& section, const std::string& key, bool value) = 0;
  virtual void WriteString(const std::string& section, const std::string& key,
                           const std::string& text) = 0;
  virtual void DeleteValue(const std::string& section, const std::string& key) = 0;
};

inline constexpr const char* kCommonSection = "common";
