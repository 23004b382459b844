/*
 * Keeps the high-score list in memory and moves it to and from the settings store. Each place is
 * read as a scrambled string, decoded with the shared TChiffre and parsed. Save writes every place
 * back, encoded, inside one batch. SaveChange ties these steps together inside the store's update:
 * it rereads the stored places, applies the clear or the insert, then saves the whole list.
 */
#include "scores/highscor.h"

#include "shell/settingstext.h"

HighScoreTable::HighScoreTable(SettingsStore& store, const TChiffre& chiffre)
    : store_(store), chiffre_(chiffre) {
  // Every place holds the empty entry until the store is read.
  entries_.fill(EmptyEntry());
}

void HighScoreTable::LoadPlayerName() {
  playerName_ = store_.ReadString(kCommonSection, kPlayerKey, kDefaultPlayerName);
}

void HighScoreTable::Load() {
  // The store is refreshed before reading, so the places match its present contents.
  store_.Refresh();
  ReadEntries();
}

void HighScoreTable::ReadEntries() {
  for (int i = 0; i < kEntryCount; ++i) {
    const std::string text = chiffre_.Decode(store_.ReadString(kCommonSection, KeyFor(i), ""));
    // A value edited by hand or scrambled under another key has nothing to rank by; it gives
    // up its own place and no other.
    entries_[static_cast<std::size_t>(i)] = ParseEntryText(text).value_or(EmptyEntry());
  }
}

std::optional<int> HighScoreTable::FindRank(std::int32_t score) const {
  std::optional<int> rank;
  // Walking from the last place up leaves the lowest qualifying index. With direction 0 and scores
  // 100, 50, 0, a score of 60 fails at 100 and passes at 50, so the rank is 1. Any direction other
  // than 1 counts higher as better.
  for (int j = kEntryCount - 1; j >= 0; --j) {
    const std::int32_t stored = entries_[static_cast<std::size_t>(j)].Score;
    const bool qualifies = direction_ == 1 ? (stored == 0 || stored > score) : stored < score;
    if (qualifies) rank = j;
  }
  return rank;
}

void HighScoreTable::Insert(int index, const std::string& name, std::int32_t score) {
  if (index < 0 || index >= kEntryCount) return;
  // Copying from the bottom up moves each entry before it is overwritten, and the old last entry
  // falls off.
  for (int j = kEntryCount - 2; j >= index; --j) {
    entries_[static_cast<std::size_t>(j + 1)] = entries_[static_cast<std::size_t>(j)];
  }
  entries_[static_cast<std::size_t>(index)] = {name, score};
}

void HighScoreTable::SetEntryName(int index, const std::string& name) {
  if (index < 0 || index >= kEntryCount) return;
  entries_[static_cast<std::size_t>(index)].Name = name;
}

void HighScoreTable::Clear() {
  entries_.fill(EmptyEntry());
  // The player name is reset too, and Save then writes it.
  playerName_ = kEmptyName;
}

void HighScoreTable::Save() {
  // One change: a save cut short must leave the old list or the new, never places of both.
  SettingsStore::Batch save(store_, SavedData::HighScores);
  store_.WriteString(kCommonSection, kPlayerKey, playerName_);
  for (int i = 0; i < kEntryCount; ++i) {
    store_.WriteString(kCommonSection, KeyFor(i),
                       chiffre_.Encode(EntryText(entries_[static_cast<std::size_t>(i)])));
  }
}

bool HighScoreTable::SaveChange(ListChange change, const HighScoreEntry& entry) {
  // The update has caught up with the file already, under its lock.
  return store_.Update(SavedData::HighScores, [&] {
    ReadEntries();
    if (change == ListChange::Clear) Clear();
    if (change == ListChange::Insert) {
      if (const std::optional<int> rank = FindRank(entry.Score)) {
        Insert(*rank, entry.Name, entry.Score);
      }
    }
    Save();
  });
}

std::string HighScoreTable::EntryText(const HighScoreEntry& entry) {
  return std::to_string(entry.Score) + "," + entry.Name;
}

std::optional<HighScoreEntry> HighScoreTable::ParseEntryText(const std::string& text) {
  const auto comma = text.find(',');
  // Text with no comma, such as an empty stored value, gives none.
  if (comma == std::string::npos) return std::nullopt;
  const auto score = ParseSettingsInteger(std::string_view(text).substr(0, comma));
  if (!score) return std::nullopt;
  return HighScoreEntry{text.substr(comma + 1), *score};
}

std::string HighScoreTable::KeyFor(int index) const { return prefix_ + std::to_string(index); }
