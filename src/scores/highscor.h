#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "scores/chiffre.h"
#include "shell/settingskeys.h"
#include "shell/settingsstore.h"

struct HighScoreEntry {
  std::string Name;
  std::int32_t Score = 0;

  bool operator==(const HighScoreEntry&) const = default;
};

// What a confirmed showing of the list changes in it.
enum class ListChange { None, Insert, Clear };

// The 15 best games as the high-score dialog works on them: a copy in memory, replaced from the
// store by Load and written back, all places at once, by Save. Each place is stored as its
// scrambled "score,name" text under the key prefix and its index.
class HighScoreTable {
 public:
  static constexpr int kEntryCount = 15;
  static constexpr const char* kEmptyName = "Mr. Quibble";
  static constexpr const char* kDefaultPlayerName = "Mr.Quibble";

  HighScoreTable(SettingsStore& store, const TChiffre& chiffre);

  // Reads the player name once; Load leaves it alone.
  void LoadPlayerName();
  // The list as it stands where it is kept, with what other copies of the game saved since.
  void Load();
  // The lowest index the score would enter at, or none when it does not qualify.
  std::optional<int> FindRank(std::int32_t score) const;
  // Pushes the entries from the index on down one place, dropping the last.
  void Insert(int index, const std::string& name, std::int32_t score);
  void Clear();
  void Save();
  // Saves one showing's change without losing what another copy of the game saved since the
  // list was loaded: under the store's lock the list is loaded as it stands, the change is made
  // to it (an entry goes in at the rank it earns now, if any) and the whole list is saved.
  // Answers whether it was saved; either way the table then holds the list as changed.
  bool SaveChange(ListChange change, const HighScoreEntry& entry = {});

  // 0: higher is better; 1: lower is better and a score of 0 marks a free place.
  void SetDirection(int direction) { direction_ = direction; }
  void SetINIString(const std::string& prefix) { prefix_ = prefix; }

  int Direction() const { return direction_; }
  const std::string& INIString() const { return prefix_; }
  const std::string& PlayerName() const { return playerName_; }
  void SetPlayerName(const std::string& name) { playerName_ = name; }
  const HighScoreEntry& Entry(int index) const {
    return entries_.at(static_cast<std::size_t>(index));
  }
  void SetEntryName(int index, const std::string& name);
  const std::array<HighScoreEntry, kEntryCount>& Entries() const { return entries_; }

  static HighScoreEntry EmptyEntry() { return {kEmptyName, 0}; }
  // "score,name"; the name keeps any commas of its own since only the first one separates.
  static std::string EntryText(const HighScoreEntry& entry);
  // None when the text is not a whole integer, a comma and a name.
  static std::optional<HighScoreEntry> ParseEntryText(const std::string& text);

 private:
  std::string KeyFor(int index) const;
  // The list from the store as the store holds it now.
  void ReadEntries();

  SettingsStore& store_;
  const TChiffre& chiffre_;
  std::array<HighScoreEntry, kEntryCount> entries_;
  std::string playerName_ = kDefaultPlayerName;
  int direction_ = 0;
  std::string prefix_ = kHighscoreKeyPrefix;
};
