#pragma once

#include "mainform.h"
#include "shell/programfolder.h"
#include "support/faketicks.h"
#include "support/memorystore.h"
#include "support/scriptedrandom.h"
#include "view/music.h"
#include "view/sound.h"

// The main window alone, without the program's dialogs around it, not yet shown: over an empty
// in-memory store, with scripted random values, ticks that move only when told, and real sound
// and music players. The members are made in this order and go in the reverse one.
struct LoneMainform {
  MemoryStore store;
  ScriptedRandom random;
  FakeTicks ticks;
  Sound sound;
  Music music{ProgramFolder()};
  Tmainform form{store, sound, music, &random, &ticks};
};
