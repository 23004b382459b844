// The audio libraries, opened by the game when something is first to be heard: all of them with
// every function, or none, and without them the game is as silent as without a sound device.
#include "support/audiocapture.h"
#include "support/musicpiece.h"
#include "view/audiodevice.h"
#include "view/audiolibrary.h"
#include "view/music.h"
#include "view/sound.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kMissing = "libtessary-no-such-library.so.3";

TEST(AudioLibraryTest, LoadsEveryFunctionOrNothing) {
  const auto [sdl, mixer, synthesizer] = AudioLibrary::kFileNames;
  struct Case {
    const char* what;
    AudioLibrary::FileNames names;
    // Empty when the libraries load; otherwise a part of the reason given.
    std::string reason;
  };
  const Case cases[] = {
      {"the game's own", AudioLibrary::kFileNames, ""},
      {"no SDL", {kMissing, mixer, synthesizer}, kMissing},
      {"no mixer", {sdl, kMissing, synthesizer}, kMissing},
      {"no synthesizer", {sdl, mixer, kMissing}, kMissing},
      // A library that is there but has none of the functions.
      {"the wrong library", {sdl, mixer, "libc.so.6"}, "fluid_set_log_function"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string whyNot;
    const std::unique_ptr<AudioLibrary> loaded = AudioLibrary::Load(c.names, whyNot);
    if (c.reason.empty()) {
      ASSERT_NE(loaded, nullptr) << whyNot;
      EXPECT_TRUE(whyNot.empty());
    } else {
      EXPECT_EQ(loaded, nullptr);
      EXPECT_NE(whyNot.find(c.reason), std::string::npos) << whyNot;
    }
  }
}

// The libraries the whole process uses are chosen once, so this is the only test here that
// goes through them.
TEST(AudioLibraryTest, WithoutTheLibrariesEverythingIsSilentAndSafe) {
  const auto [sdl, mixer, synthesizer] = AudioLibrary::kFileNames;
  AudioLibrary::UseFileNames({sdl, mixer, kMissing});
  QTemporaryDir folder;
  const QByteArray piece = OneNotePiece(72, 8);
  {
    QFile file(folder.path() + "/a.mid");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(piece);
  }
  AudioCapture capture;
  ::testing::internal::CaptureStderr();
  {
    AudioDevice device;
    EXPECT_FALSE(device.Open());
    Sound sound;
    Music music(folder.path() + "/");
    // Finding the music needs no library: it is found as usual, and fails only to play.
    music.FindMusic();
    EXPECT_TRUE(music.MusicFound);
    music.KeepMusicPlaying();
    EXPECT_FALSE(music.MusicOn);
    EXPECT_FALSE(music.IsOpen()) << "the clock must not go on trying a player that cannot play";
    music.StartNextMusic();
    EXPECT_FALSE(music.MusicOn);
    EXPECT_FALSE(music.IsPlaying());
    for (int id = 1; id <= kSoundCount; ++id) sound.PlaySound(SoundId{id});
    EXPECT_FALSE(sound.IsPlaying());
    std::vector<float> stereo(2 * 256);
    EXPECT_EQ(
        Music::RenderOffline(piece, Music::kSynthesis, AudioDevice::kFrequency, 256, stereo.data()),
        0u);
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(AudioLibrary::Get(), nullptr);
  EXPECT_TRUE(capture.Recorded().empty()) << "no device was ever opened";
  // One line, however often something wanted to be heard.
  EXPECT_EQ(said.rfind("tessary: no sound: ", 0), 0u) << said;
  EXPECT_NE(said.find(kMissing), std::string::npos) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

}  // namespace
