// When the audio libraries are loaded: not by making the players or finding the music, only by
// the first thing to be heard. A program of its own, so that nothing loaded them before.
#include "support/audiocapture.h"
#include "support/musicpiece.h"
#include "view/audiolibrary.h"
#include "view/music.h"
#include "view/sound.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// How many of the three libraries are in the process now.
int LoadedLibraries() {
  int loaded = 0;
  for (const char* name : AudioLibrary::kFileNames) {
    if (void* library = dlopen(name, RTLD_LAZY | RTLD_NOLOAD)) {
      ++loaded;
      dlclose(library);
    }
  }
  return loaded;
}

TEST(AudioLoadingTest, NothingIsLoadedUntilSomethingIsToBeHeard) {
  QTemporaryDir folder;
  {
    QFile file(folder.path() + "/a.mid");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(OneNotePiece(72, 8));
  }
  AudioCapture capture;
  Sound sound;
  Music music(folder.path() + "/");
  // Start-up with the music stored off: the piece is found and opened, the clock ticks.
  music.MusicOn = false;
  music.FindMusic();
  ASSERT_TRUE(music.MusicFound);
  music.KeepMusicPlaying();
  sound.SoundOn = false;
  sound.PlaySound(SoundId::Correct);
  EXPECT_EQ(LoadedLibraries(), 0);
  // Switched on, the music is the first thing to be heard.
  music.MusicOn = true;
  music.KeepMusicPlaying();
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(LoadedLibraries(), 3);
}

}  // namespace
