#pragma once

#include <optional>
#include <string>

#include "shell/settingstext.h"

// Named string values in sections, read with a default and written back.
// Integers are decimal text, booleans "1"/"0"; anything unreadable gives the caller's default.
// Every store reads and writes its types by these same rules; a store only keeps the texts.
//
// A write outside a batch is one change of its own. Writes made while a Batch lives are one
// change together: a store that keeps its values in a file replaces the file once, with all of
// them or none, so that a save cut short never leaves half of itself behind.
class SettingsStore {
 public:
  class Batch {
   public:
    explicit Batch(SettingsStore& store) : store_(store) { ++store_.batchDepth_; }
    ~Batch() {
      if (--store_.batchDepth_ == 0) store_.Commit();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    SettingsStore& store_;
  };

  virtual ~SettingsStore() = default;

  int ReadInteger(const std::string& section, const std::string& key, int fallback) const {
    const std::optional<std::string> text = ReadText(section, key);
    return text ? ParseSettingsInteger(*text).value_or(fallback) : fallback;
  }
  // A stored number outside [lowest, highest] is as good as none: whoever edited it by hand
  // gets the default back, and nothing downstream has to fear its arithmetic.
  int ReadIntegerInRange(const std::string& section, const std::string& key, int fallback,
                         int lowest, int highest) const {
    const int value = ReadInteger(section, key, fallback);
    return value < lowest || value > highest ? fallback : value;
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
  void WriteString(const std::string& section, const std::string& key, const std::string& text) {
    Stage(section, key, text);
    if (batchDepth_ == 0) Commit();
  }
  // Removes the value if it exists; nothing happens otherwise.
  void DeleteValue(const std::string& section, const std::string& key) {
    Stage(section, key, std::nullopt);
    if (batchDepth_ == 0) Commit();
  }

 protected:
  // The stored text, or none when there is no such value or it is not a text. Staged values
  // read back at once, before their change is committed.
  virtual std::optional<std::string> ReadText(const std::string& section,
                                              const std::string& key) const = 0;
  // Takes one write (a text) or delete (none) into the change being built.
  virtual void Stage(const std::string& section, const std::string& key,
                     const std::optional<std::string>& text) = 0;
  // Makes everything staged since the last commit one change.
  virtual void Commit() = 0;

 private:
  int batchDepth_ = 0;
};

inline constexpr const char* kCommonSection = "common";
