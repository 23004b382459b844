// When the audio libraries are loaded: not by making the players or finding the music, only by
// the first thing to be heard. A program of its own, so that nothing loaded them before.
#include "support/audiocapture.h"
#include "view/audiolibrary.h"
#include "view/music.h"
#include "view/sound.h"

#include "midiwriter.h"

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
    MidiWriter midi(120, 4);
    const int track = midi.AddTrack("tone", 0, 73, 100, 64, 0);
    midi.Note(track, 0, 8 * MidiWriter::kTicksPerBeat, 72, 100);
    midi.End(8 * MidiWriter::kTicksPerBeat);
    const std::vector<std::uint8_t> bytes = midi.Bytes();
    QFile file(folder.path() + "/a.mid");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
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
