/*
 * Tests HighScoreTable over an in-memory store and the default scrambler. It covers the default
 * entries, where a score ranks in either direction, inserting, saving as one change, reading back
 * names that contain commas, clearing, and tolerating damaged entries. Each entry is stored
 * scrambled as "score,name" under a key made of a prefix and its index. The player name is stored
 * in clear in the same section.
 */
#include "scores/highscor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/memorystore.h"

namespace {

// The table reads and writes the fixture's own store and scrambler, so tests can seed stored text
// or inspect it directly.
class HighScoreTableTest : public ::testing::Test {
 protected:
  // Stores entries as if a former run had saved them: score = 1000 - 10 * index.
  void StoreDescendingTable() {
    for (int i = 0; i < HighScoreTable::kEntryCount; ++i) {
      // Scores run from 1000 at index 0 down to 860 at index 14.
      StoreEntryText(i, std::to_string(1000 - 10 * i) + ",Player " + std::to_string(i));
    }
  }
  void StoreEntryText(int index, const std::string& text) {
    // Entries are written as the table itself writes them: scrambled, under hs<index> in the
    // common section.
    store.Put(kCommonSection, "hs" + std::to_string(index), chiffre.Encode(text));
  }
  std::string StoredText(int index) {
    // Dereferences without a check, so the key must already be stored.
    return chiffre.Decode(*store.Value(kCommonSection, "hs" + std::to_string(index)));
  }

  MemoryStore store;
  TChiffre chiffre{"", 0};
  // Declared after store and chiffre so that both exist before the table that takes them is built.
  HighScoreTable table{store, chiffre};
};

TEST_F(HighScoreTableTest, FreshStoreGivesTheDefaults) {
  table.LoadPlayerName();
  table.Load();
  EXPECT_EQ(table.PlayerName(), "Mr.Quibble");
  // Every place of an empty store reads as the default entry with score 0.
  for (const HighScoreEntry& entry : table.Entries()) {
    EXPECT_EQ(entry, (HighScoreEntry{"Mr. Quibble", 0}));
  }
  EXPECT_EQ(table.Direction(), 0);
  EXPECT_EQ(table.INIString(), "hs");
  // A positive score enters a fresh table at the top; nothing else does.
  EXPECT_EQ(table.FindRank(1), 0);
  EXPECT_EQ(table.FindRank(0), std::nullopt);
  EXPECT_EQ(table.FindRank(-5), std::nullopt);
}

TEST_F(HighScoreTableTest, EqualScoresRankBelowTheStoredOnes) {
  StoreDescendingTable();
  table.Load();
  EXPECT_EQ(table.FindRank(950), 6);  // ties index 5, beats index 6
  EXPECT_EQ(table.FindRank(951), 5);
  EXPECT_EQ(table.FindRank(5000), 0);
  // 861 beats the 860 at index 14 and so takes the last place.
  EXPECT_EQ(table.FindRank(861), 14);
  EXPECT_EQ(table.FindRank(860), std::nullopt);  // ties the last place
}

TEST_F(HighScoreTableTest, LowerIsBetterDirectionTreatsZeroAsAFreePlace) {
  StoreEntryText(0, "10,a");
  StoreEntryText(1, "20,b");
  // Direction 1 ranks lower scores higher; the thirteen places that were never stored hold 0,
  // which counts as free rather than best.
  table.SetDirection(1);
  table.Load();
  EXPECT_EQ(table.FindRank(15), 1);
  EXPECT_EQ(table.FindRank(5), 0);
  EXPECT_EQ(table.FindRank(25), 2);  // the first free place
}

TEST_F(HighScoreTableTest, InsertMovesTheRestDownAndDropsTheLast) {
  StoreDescendingTable();
  table.Load();
  // Copied so that later checks compare against the table as it was before any insert.
  const auto before = table.Entries();

  table.Insert(0, "Top", 5000);
  EXPECT_EQ(table.Entry(0), (HighScoreEntry{"Top", 5000}));
  for (int i = 1; i < HighScoreTable::kEntryCount; ++i) {
    EXPECT_EQ(table.Entry(i), before[static_cast<std::size_t>(i - 1)]);
  }

  // Reloaded so that the second insert starts again from the stored table.
  table.Load();
  table.Insert(14, "Last", 861);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(table.Entry(i), before[static_cast<std::size_t>(i)]);
  EXPECT_EQ(table.Entry(14), (HighScoreEntry{"Last", 861}));

  // Ranks outside 0 to 14 are ignored and leave the table as it was.
  table.Insert(15, "Outside", 1);
  table.Insert(-1, "Outside", 1);
  EXPECT_EQ(table.Entry(14), (HighScoreEntry{"Last", 861}));
}

TEST_F(HighScoreTableTest, SaveWritesPlayerThenAllEntriesInOrderAsOneChange) {
  table.SetPlayerName("Anna");
  table.Insert(0, "Anna", 1234);
  table.Save();

  const auto& writes = store.Writes();
  // One write for the player plus one per entry, sixteen in all.
  ASSERT_EQ(writes.size(), 16u);
  // Stored as one, so that a save cut short leaves the old list or the new one.
  EXPECT_EQ(store.Changes(), std::vector<std::vector<MemoryStore::Write>>{writes});
  EXPECT_EQ(writes[0], (MemoryStore::Write{"common", "player", "Anna"}));
  for (int i = 0; i < HighScoreTable::kEntryCount; ++i) {
    EXPECT_EQ(writes[static_cast<std::size_t>(i + 1)].Section, "common");
    EXPECT_EQ(writes[static_cast<std::size_t>(i + 1)].Key, "hs" + std::to_string(i));
  }
  EXPECT_EQ(StoredText(0), "1234,Anna");
  // Scrambled in place: same length, the comma, blank and full stop in clear.
  EXPECT_EQ(*store.Value("common", "hs1"), "t,Kn. xhVaDu0");
  // The last place still holds a default entry after the insert dropped one off the end.
  EXPECT_EQ(StoredText(14), "0,Mr. Quibble");
}

TEST_F(HighScoreTableTest, NamesWithCommasAndEmptyNamesReadBackWhole) {
  table.Insert(0, "Smith, John, Jr.", 300);
  // An empty name and a negative score next to non-ASCII bytes must also survive the round trip.
  table.Insert(1, "", 200);
  table.Insert(2, "J\xC3\xBCrgen", -7);
  table.Save();
  // An empty name leaves only the score and its comma.
  EXPECT_EQ(StoredText(1), "200,");

  HighScoreTable reread(store, chiffre);
  reread.Load();
  // The name is everything after the first comma, so its own commas stay in it.
  EXPECT_EQ(reread.Entry(0), (HighScoreEntry{"Smith, John, Jr.", 300}));
  EXPECT_EQ(reread.Entry(1), (HighScoreEntry{"", 200}));
  EXPECT_EQ(reread.Entry(2), (HighScoreEntry{"J\xC3\xBCrgen", -7}));
}

TEST_F(HighScoreTableTest, ClearThenSaveLeavesAllKeysHoldingTheEmptyEntry) {
  StoreDescendingTable();
  table.Load();
  table.SetPlayerName("Anna");
  table.Clear();
  // Clear resets the player name as well as the entries.
  EXPECT_EQ(table.PlayerName(), "Mr. Quibble");
  table.Save();
  EXPECT_EQ(store.Value("common", "player"), "Mr. Quibble");
  for (int i = 0; i < HighScoreTable::kEntryCount; ++i) {
    ASSERT_TRUE(store.Contains("common", "hs" + std::to_string(i)));
    EXPECT_EQ(StoredText(i), "0,Mr. Quibble");
  }
  // No write is a removal: each one carries a text.
  for (const auto& write : store.Writes()) EXPECT_TRUE(write.Text.has_value());
}

TEST_F(HighScoreTableTest, DamagedEntryReadsAsEmptyWhileItsNeighboursLoad) {
  StoreDescendingTable();
  // Each text breaks the format in one way: no comma, no digits, letters after the digits, a
  // number too large, a leading blank or a plus sign.
  const std::vector<std::string> damaged = {
      "no comma at all",     ",name without score", "12abc,name",
      "99999999999,too big", " 12,blank",           "+12,plus",
  };
  for (const auto& text : damaged) {
    SCOPED_TRACE(text);
    StoreEntryText(7, text);
    table.Load();
    EXPECT_EQ(table.Entry(7), HighScoreTable::EmptyEntry());
    EXPECT_EQ(table.Entry(6), (HighScoreEntry{"Player 6", 940}));
    EXPECT_EQ(table.Entry(8), (HighScoreEntry{"Player 8", 920}));
  }
  // A value scrambled under another key: a mismatch nobody can see, except that it is no entry.
  store.Put("common", "hs7", TChiffre("", 99).Encode("880,Other key"));
  table.Load();
  EXPECT_EQ(table.Entry(7), HighScoreTable::EmptyEntry());
  // An empty stored value is the empty entry as well.
  store.Put("common", "hs7", "");
  table.Load();
  EXPECT_EQ(table.Entry(7), HighScoreTable::EmptyEntry());
}

TEST_F(HighScoreTableTest, KeyPrefixAndPlayerNameComeFromTheStore) {
  store.Put("common", "player", "Bert");
  store.Put("common", "top3", chiffre.Encode("42,Bert"));
  table.LoadPlayerName();
  // Entries are then read as top0 to top14, so the seeded top3 lands at index 3.
  table.SetINIString("top");
  table.Load();
  EXPECT_EQ(table.PlayerName(), "Bert");
  EXPECT_EQ(table.Entry(3), (HighScoreEntry{"Bert", 42}));
  table.Save();
  // Save uses the new prefix as well, and the last write belongs to the last entry.
  EXPECT_EQ(store.Writes().back().Key, "top14");
}

}  // namespace
