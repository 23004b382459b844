#include "mainform.h"
#include "program.h"
#include "support/faketicks.h"
#include "support/memorystore.h"
#include "support/scriptedrandom.h"
#include "view/music.h"

#include <gtest/gtest.h>

#include <functional>

// What is stored as "music" at close is the player's choice, not whether a piece happened to
// play in this run.
TEST(MusicChoice, StoredIsWhatThePlayerChoseNotWhetherItPlayed) {
  struct Case {
    const char* name;
    const char* stored;
    std::function<void(Music&)> during;
    const char* written;
  };
  const Case cases[] = {
      // A piece fails to play: the music is off for this run and the player's choice stays.
      {"a piece fails to play", "1", [](Music& m) { m.MusicOn = false; }, "1"},
      {"nothing happens", "0", [](Music&) {}, "0"},
      {"switched off in the options", "1", [](Music& m) { m.StopMusic(); }, "0"},
      {"switched on in the options", "0", [](Music& m) { m.StartNextMusic(); }, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryStore store;
    store.Put(kCommonSection, "tongue", "0");
    store.Put(kCommonSection, "music", c.stored);
    ScriptedRandom random;
    FakeTicks ticks;
    Program program(store, &random, &ticks);
    Tmainform& form = program.MainForm();
    c.during(program.MusicPlayer());
    ASSERT_TRUE(form.SessionEnding(false));
    EXPECT_EQ(store.Value(kCommonSection, "music").value_or(""), c.written);
  }
}
