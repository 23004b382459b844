#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/settingstext.h"

// What a save was keeping, so that a failed one can be named to the player.
enum class SavedData { Settings, HighScores };
// Why a save failed: the file or its folder takes no writes (full, read-only, no access), or
// the file is there but cannot be read, and so is left alone rather than written over.
enum class SaveFailure { Unwritable, Unreadable };

// Named string values in sections, read with a default and written back.
// Integers are decimal text, booleans "1"/"0"; anything unreadable gives the caller's default.
// Every store reads and writes its types by these same rules; a store only keeps the texts.
//
// A write outside a batch is one change of its own. Writes made while a Batch lives are one
// change together: a store that keeps its values in a file replaces the file once, with all of
// them or none, so that a save cut short never leaves half of itself behind. A change that could
// not be saved stays in memory, reads back as written, and goes out with the next change.
class SettingsStore {
 public:
  class Batch {
   public:
    explicit Batch(SettingsStore& store, SavedData what = SavedData::Settings) : store_(store) {
      if (store_.batchDepth_++ == 0) store_.saving_ = what;
    }
    ~Batch() {
      if (--store_.batchDepth_ == 0) store_.Finish();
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
    Batch single(*this, batchDepth_ == 0 ? SavedData::Settings : saving_);
    Stage(section, key, text);
  }
  // Removes the value if it exists; nothing happens otherwise.
  void DeleteValue(const std::string& section, const std::string& key) {
    Batch single(*this, batchDepth_ == 0 ? SavedData::Settings : saving_);
    Stage(section, key, std::nullopt);
  }

  // Reads and writes as one change against the values as they stand where they are kept now,
  // with other copies of the game held off their own updates until it is saved: what another
  // copy saved meanwhile is read first and kept. Answers whether the change was saved.
  bool Update(SavedData what, const std::function<void()>& change) {
    BeginUpdate();
    {
      Batch batch(*this, what);
      ++updateDepth_;
      change();
      --updateDepth_;
    }
    EndUpdate();
    TellFailure();
    return lastSaveSucceeded_;
  }
  // Catches up with what other copies of the game have saved since this one last looked.
  virtual void Refresh() {}

  // Where the values are kept, as the player would look for them; empty when nowhere.
  virtual std::string Location() const { return {}; }
  // Whether the last change reached where the values are kept.
  bool LastWriteSucceeded() const { return lastSaveSucceeded_; }
  // Told of each change that could not be saved, once the store is free again.
  std::function<void(SavedData what, SaveFailure why)> SaveFailed;

 protected:
  // The stored text, or none when there is no such value or it is not a text. Staged values
  // read back at once, before their change is committed.
  virtual std::optional<std::string> ReadText(const std::string& section,
                                              const std::string& key) const = 0;
  // Takes one write (a text) or delete (none) into the change being built.
  virtual void Stage(const std::string& section, const std::string& key,
                     const std::optional<std::string>& text) = 0;
  // Makes everything staged, and whatever earlier changes could not save, one change.
  // Answers whether it was saved.
  virtual bool Commit() = 0;
  virtual SaveFailure FailureReason() const { return SaveFailure::Unwritable; }
  // Around an Update: hold other copies off and read what they saved.
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}

 private:
  void Finish() {
    lastSaveSucceeded_ = Commit();
    if (!lastSaveSucceeded_) failedSave_ = saving_;
    if (updateDepth_ == 0) TellFailure();
  }
  void TellFailure() {
    if (!failedSave_) return;
    const SavedData what = *failedSave_;
    failedSave_.reset();
    if (SaveFailed) SaveFailed(what, FailureReason());
  }

  int batchDepth_ = 0;
  int updateDepth_ = 0;
  SavedData saving_ = SavedData::Settings;
  std::optional<SavedData> failedSave_;
  bool lastSaveSucceeded_ = true;
};

inline constexpr const char* kCommonSection = "common";
