// The music player and its folder search, over small pieces in a temporary program folder.
#include "support/audiocapture.h"
#include "support/musicpiece.h"
#include "support/tonemeasure.h"
#include "view/audiodevice.h"
#include "view/music.h"
#include "view/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

// Gives each test its own temporary program folder, whose path ends in a slash so that file names
// can be appended to it directly.
class ProgramFolder {
 public:
  ProgramFolder() : path_(folder_.path() + "/") {}
  QString Path() const { return path_; }

  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(path_ + name);
    // ASSERT_TRUE only ends this helper, not the test that called it; a failed open still marks
    // that test as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Each piece written here is one note, the note that a later test expects to hear near 523 Hz.
  void AddPiece(const QString& name, int beats = 16) const { Write(name, OneNotePiece(72, beats)); }
  void AddFolder(const QString& name) const { ASSERT_TRUE(QDir(path_).mkdir(name)); }
  void Remove(const QString& name) const { ASSERT_TRUE(QFile::remove(path_ + name)); }

 private:
  QTemporaryDir folder_;
  QString path_;
};

// Damaged music files, each a fault the player must take quietly.
const std::vector<std::pair<QString, QByteArray>>& DamagedPieces() {
  // Built once, on the first call, and shared by every test that uses it. The entries are an empty
  // file, a file of filler bytes, a bare header, a piece with its last six bytes cut off, and a
  // wave header under a .mid name.
  static const std::vector<std::pair<QString, QByteArray>> kDamaged = [] {
    const QByteArray good = OneNotePiece(72, 4);
    return std::vector<std::pair<QString, QByteArray>>{
        {"empty.mid", {}},
        {"garbage.mid", QByteArray(3000, '\x5a')},
        {"header only.mid", good.left(14)},
        {"cut short.mid", good.left(good.size() - 6)},
        {"wave.mid", QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16) + QByteArray(40, '\0')},
    };
  }();
  return kDamaged;
}

class MusicTest : public ::testing::Test {
 protected:
  // The capture is declared first, so it is made before the folder and the players, and it is
  // destroyed last.
  AudioCapture capture_;
  ProgramFolder folder_;
};

// With b.MID, C.mid and A.mid the order is A, b, C. The player opens A when it is found, and each
// stop-then-start moves one file on; after C it wraps back to A. notes.txt never comes up because
// it does not match *.mid.
TEST_F(MusicTest, SwitchingOffAndOnWalksThroughTheFilesInNameOrderAndWraps) {
  // Name order ignores case, and so does the match with "*.mid".
  for (const char* name : {"b.MID", "C.mid", "A.mid"}) folder_.AddPiece(name);
  folder_.Write("notes.txt", "not music");
  Music music(folder_.Path());
  music.FindMusic();
  ASSERT_TRUE(music.MusicFound);
  EXPECT_EQ(music.CurrentName(), "A.mid");
  EXPECT_FALSE(music.IsPlaying()) << "opening alone does not start the music";
  music.KeepMusicPlaying();
  EXPECT_TRUE(music.IsPlaying());

  for (const char* expected : {"b.MID", "C.mid", "A.mid"}) {
    music.StopMusic();
    EXPECT_FALSE(music.MusicOn);
    EXPECT_FALSE(music.IsOpen());
    music.KeepMusicPlaying();
    EXPECT_FALSE(music.IsPlaying()) << "the clock does not start music that is switched off";
    music.StartNextMusic();
    EXPECT_TRUE(music.MusicOn);
    EXPECT_EQ(music.CurrentName(), expected);
    EXPECT_TRUE(music.IsPlaying());
  }
}

// With the music stored as off, FindMusic still opens the first file, and the first switch-on then
// moves past it to b.mid.
TEST_F(MusicTest, StoredOffTheFirstSwitchOnPlaysTheSecondFile) {
  for (const char* name : {"a.mid", "b.mid", "c.mid"}) folder_.AddPiece(name);
  Music music(folder_.Path());
  music.MusicOn = false;
  music.FindMusic();
  EXPECT_TRUE(music.MusicFound);
  music.KeepMusicPlaying();
  EXPECT_FALSE(music.IsPlaying());
  music.StartNextMusic();
  EXPECT_EQ(music.CurrentName(), "b.mid");
  EXPECT_TRUE(music.IsPlaying());
}

// The piece lasts about half a second. The test waits up to ten seconds, in steps of 10 ms, for it
// to end, then keeps 600 ms of silence before KeepMusicPlaying starts it again.
TEST_F(MusicTest, APieceThatHasEndedIsStartedAgainFromItsStart) {
  folder_.AddPiece("short.mid", 1);  // half a second
  {
    Music music(folder_.Path());
    music.FindMusic();
    music.KeepMusicPlaying();
    ASSERT_TRUE(music.IsPlaying());
    for (int waited = 0; music.IsPlaying() && waited < 10000; waited += 10) WaitMilliseconds(10);
    ASSERT_FALSE(music.IsPlaying()) << "the piece should have ended";
    WaitMilliseconds(600);
    music.KeepMusicPlaying();
    EXPECT_TRUE(music.IsPlaying());
    WaitMilliseconds(700);
  }
  // The note twice, with a silence between: the second time is the piece again from its start.
  const std::vector<double> out = capture_.Recorded();
  // The recording is cut into windows of a twentieth of a second. Each window whose RMS rises
  // above 0.003 after a quiet one marks the start of a note.
  const std::size_t window = AudioCapture::Rate() / 20;
  std::vector<std::size_t> starts;
  bool sounding = false;
  for (std::size_t at = 0; at + window <= out.size(); at += window) {
    const bool now = spectrum::Rms(out, at, at + window) > 0.003;
    if (now && !sounding) starts.push_back(at);
    sounding = now;
  }
  ASSERT_EQ(starts.size(), 2u);
  // The second start plus four windows, about 0.2 s, is what the pitch check measures.
  const std::vector<double> again(
      out.begin() + static_cast<std::ptrdiff_t>(starts[1]),
      out.begin() + static_cast<std::ptrdiff_t>(starts[1] + 4 * window));
  EXPECT_NEAR(spectrum::Dominant(again, AudioCapture::Rate()), 523.0, 30.0);
}

// The clock sleeps while a piece plays: the word that it has ended must come by itself, to the
// player's own thread, once for each end, and only for a piece that really ended.
TEST_F(MusicTest, APieceThatEndsSaysSoInThePlayersThread) {
  int argc = 1;
  char name[] = "test_music";
  char* argv[] = {name, nullptr};
  // The event loop needs a QCoreApplication to run, and the PieceEnded callback is expected on
  // this thread.
  QCoreApplication app(argc, argv);
  folder_.AddPiece("short.mid", 1);
  Music music(folder_.Path());
  music.FindMusic();
  QEventLoop loop;
  int told = 0;
  bool waitingWhenTold = false;
  std::thread::id toldIn;
  // The callback counts each end of a piece and records whether the player was waiting and which
  // thread it ran on. It then leaves the loop, so each exec returns after one end.
  music.PieceEnded = [&] {
    ++told;
    waitingWhenTold = music.Waiting();
    toldIn = std::this_thread::get_id();
    loop.quit();
  };
  // If the piece never reports its end, the single-shot guard ends the loop after 15 s (1 s in the
  // last part), so the test fails instead of hanging.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
  for (int round = 1; round <= 2; ++round) {
    music.KeepMusicPlaying();
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_FALSE(music.Waiting());
    guard.start(15000);
    loop.exec();
    EXPECT_EQ(told, round);
    EXPECT_TRUE(waitingWhenTold);
    EXPECT_EQ(toldIn, std::this_thread::get_id());
  }
  // Switched off before its end, a piece says nothing.
  music.KeepMusicPlaying();
  // The piece is stopped right after it starts, so no end should arrive before the guard's second
  // runs out.
  music.StopMusic();
  guard.start(1000);
  loop.exec();
  EXPECT_EQ(told, 2);
  EXPECT_FALSE(music.Waiting());
}

// Four instruments in full chords at the top of their loudness: music that would clip under an
// effect if nothing gave way.
QByteArray LoudPiece() {
  // Four tracks, each with its own program from kPrograms. Every voice plays a five-key chord
  // shifted up by its voice number, at velocity 127 on each of 8 beats, so the mix is as loud as
  // it can be.
  MidiWriter midi(120, 4);
  constexpr int kPrograms[] = {0, 48, 61, 19};
  for (int voice = 0; voice < 4; ++voice) {
    const int track = midi.AddTrack("loud", voice, kPrograms[voice], 127, 64, 0);
    for (int beat = 0; beat < 8; ++beat) {
      for (int key : {48, 55, 60, 64, 67}) {
        midi.Note(track, beat * MidiWriter::kTicksPerBeat, MidiWriter::kTicksPerBeat, key + voice,
                  127);
      }
    }
  }
  midi.End(8 * MidiWriter::kTicksPerBeat);
  const std::vector<std::uint8_t> bytes = midi.Bytes();
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// Finds the largest absolute sample in [from, to). The end is clamped to the size, so a range past
// the end only reads what was recorded.
double Peak(const std::vector<double>& samples, std::size_t from, std::size_t to) {
  double peak = 0;
  for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
    peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

TEST_F(MusicTest, EffectsStandOverLoudMusicAndTheSumNeverPassesTheCeiling) {
  folder_.Write("loud.mid", LoudPiece());
  {
    Sound sound;
    Music music(folder_.Path());
    music.FindMusic();
    music.KeepMusicPlaying();
    ASSERT_TRUE(music.IsPlaying());
    WaitMilliseconds(1000);
    for (int id : {1, 4, 3}) {
      sound.PlaySound(SoundId{id});
      WaitMilliseconds(400);
    }
  }
  const std::vector<double> out = capture_.RecordedStereo();
  // RecordedStereo holds two values per frame, so second covers one second of the stereo
  // recording.
  const std::size_t second = 2 * static_cast<std::size_t>(AudioCapture::Rate());
  ASSERT_GT(out.size(), 2 * second);
  // The ceiling is -0.5 dBFS, about 0.944. Because effects peak at -2 dBFS, about 0.794, the
  // assertion below requires the music alone (measured from 0.25 s to 0.9 s, before the first
  // effect at 1 s) to be loud enough that simply adding an effect would pass the ceiling.
  const double ceiling = std::pow(10.0, -0.5 / 20);
  const double musicAlone = Peak(out, second / 4, 9 * second / 10);
  ASSERT_GT(musicAlone + 0.79, ceiling) << "the piece is too quiet to test the sum";
  EXPECT_LE(Peak(out, 0, out.size()), ceiling);
}

TEST_F(MusicTest, DamagedFilesAndFoldersCountAsNotFound) {
  // A directory named folder.mid is added to the damaged files. Each entry gets a fresh folder, so
  // every case is the only candidate there.
  std::vector<std::pair<QString, QByteArray>> entries = DamagedPieces();
  entries.push_back({"folder.mid", {}});
  for (const auto& [name, bytes] : entries) {
    SCOPED_TRACE(name.toStdString());
    ProgramFolder folder;
    if (name == "folder.mid") {
      folder.AddFolder(name);
    } else {
      folder.Write(name, bytes);
    }
    Music music(folder.Path());
    music.FindMusic();
    EXPECT_FALSE(music.MusicFound);
    EXPECT_FALSE(music.IsOpen());
    music.KeepMusicPlaying();
    EXPECT_FALSE(music.IsPlaying());
    // Not reachable from the options (no music found), but still harmless.
    music.StartNextMusic();
    EXPECT_FALSE(music.MusicOn);
    EXPECT_FALSE(music.IsOpen());
  }
}

TEST_F(MusicTest, EntriesThatCannotBePlayedArePassedOver) {
  for (const auto& [name, bytes] : DamagedPieces()) folder_.Write(name, bytes);
  folder_.AddFolder("folder.mid");
  // A named pipe is also passed over; the test checks that the search gets past it to the playable
  // piece.
  ASSERT_EQ(mkfifo((folder_.Path() + "pipe.mid").toLocal8Bit().constData(), 0600), 0);
  folder_.AddPiece("music.mid");
  // Only music.mid can play, so it must be the first piece found and also the one that the full
  // round of StartNextMusic comes back to.
  Music music(folder_.Path());
  music.FindMusic();
  ASSERT_TRUE(music.MusicFound);
  EXPECT_EQ(music.CurrentName(), "music.mid");
  music.KeepMusicPlaying();
  EXPECT_TRUE(music.IsPlaying());
  // Round the folder and past every damaged entry, back to the one piece there is.
  music.StopMusic();
  music.StartNextMusic();
  EXPECT_TRUE(music.MusicOn);
  EXPECT_EQ(music.CurrentName(), "music.mid");
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(MusicTest, FilesThatVanishAfterStartUp) {
  for (const char* name : {"a.mid", "b.mid", "c.mid"}) folder_.AddPiece(name);
  Music music(folder_.Path());
  music.FindMusic();
  ASSERT_TRUE(music.MusicFound);
  // The open piece plays on without its file; the next switch-on skips the vanished one.
  folder_.Remove("a.mid");
  folder_.Remove("b.mid");
  music.KeepMusicPlaying();
  EXPECT_TRUE(music.IsPlaying());
  music.StopMusic();
  music.StartNextMusic();
  EXPECT_EQ(music.CurrentName(), "c.mid");
  EXPECT_TRUE(music.IsPlaying());
  // Nothing left: the switch-on finds nothing, and the clock has no player to start.
  folder_.Remove("c.mid");
  // After c.mid is stopped and its file removed, no candidate is left, so switching on sets
  // MusicOn back to false.
  music.StopMusic();
  music.StartNextMusic();
  EXPECT_FALSE(music.MusicOn);
  EXPECT_FALSE(music.IsOpen());
  music.KeepMusicPlaying();
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(MusicTest, AnEmptyOrMissingFolderHasNoMusic) {
  // Both an empty folder and one that does not exist must give no music and an empty current name.
  for (const QString& path : {folder_.Path(), folder_.Path() + "missing/"}) {
    Music music(path);
    music.FindMusic();
    EXPECT_FALSE(music.MusicFound);
    EXPECT_TRUE(music.CurrentName().isEmpty());
    music.KeepMusicPlaying();
    EXPECT_FALSE(music.IsPlaying());
  }
}

TEST_F(MusicTest, WithoutTheSoundFontTheMusicIsSilentButEffectsPlay) {
  folder_.AddPiece("a.mid");
  {
    Sound sound;
    // A sound font that does not exist makes FindMusic find nothing, yet the effect player still
    // produces its 1000 Hz tone.
    Music music(folder_.Path(), folder_.Path() + "missing.sf2");
    music.FindMusic();
    EXPECT_FALSE(music.MusicFound);
    music.KeepMusicPlaying();
    EXPECT_FALSE(music.IsPlaying());
    sound.PlaySound(SoundId::Correct);
    EXPECT_TRUE(sound.IsPlaying());
    WaitMilliseconds(400);
  }
  const std::vector<double> out = capture_.Recorded();
  EXPECT_NEAR(spectrum::Dominant(out, AudioCapture::Rate()), 1000.0, 80.0);
}

TEST_F(MusicTest, TheDeviceOpensOnlyWhenSomethingIsToBeHeard) {
  folder_.AddPiece("a.mid");
  const AudioDevice device;
  Sound sound;
  Music music(folder_.Path());
  music.MusicOn = false;
  music.FindMusic();
  music.KeepMusicPlaying();
  EXPECT_TRUE(music.MusicFound);
  // FindMusic with the music off does not open the device; the device object sees the opening only
  // once Sound plays its first effect.
  EXPECT_FALSE(device.IsOpen()) << "music switched off and no effect yet: nothing to open";
  sound.PlaySound(SoundId::Correct);
  EXPECT_TRUE(device.IsOpen());
}

TEST_F(MusicTest, ADamagedSoundFontSwitchesTheMusicOffAtItsFirstStart) {
  folder_.AddPiece("a.mid");
  // The file has a RIFF header with sfbk but no readable contents, so the player finds it only
  // when it loads it on the first start.
  folder_.Write("broken.sf2", QByteArray("RIFF\x10\x00\x00\x00sfbk", 12) + QByteArray(64, '\x33'));
  Music music(folder_.Path(), folder_.Path() + "broken.sf2");
  music.FindMusic();
  ASSERT_TRUE(music.MusicFound) << "the soundfont is read only when the music starts";
  music.KeepMusicPlaying();
  // The failed load turns the music off, and switching on later cannot bring it back.
  EXPECT_FALSE(music.MusicOn);
  EXPECT_FALSE(music.IsOpen());
  EXPECT_FALSE(music.IsPlaying());
  music.StartNextMusic();
  EXPECT_FALSE(music.MusicOn);
  EXPECT_FALSE(music.IsPlaying());
}

TEST(MusicWithoutDeviceTest, EverythingStaysQuiet) {
  ProgramFolder folder;
  folder.AddPiece("a.mid");
  // NoAudioDevice leaves both players with no device to play through.
  NoAudioDevice noDevice;
  Sound sound;
  Music music(folder.Path());
  // The device is first needed when the music starts: the file is found at start-up, and the
  // first try to play it finds no device and switches the music off.
  music.FindMusic();
  EXPECT_TRUE(music.MusicFound);
  music.KeepMusicPlaying();
  EXPECT_FALSE(music.MusicOn);
  EXPECT_FALSE(music.IsOpen()) << "the clock must not go on trying a player without a device";
  music.StartNextMusic();
  EXPECT_FALSE(music.MusicOn);
  EXPECT_FALSE(music.IsPlaying());
  sound.PlaySound(SoundId::Correct);
  EXPECT_FALSE(sound.IsPlaying());
}

}  // namespace
