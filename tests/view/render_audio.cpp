// Renders what the game's own players put out into a WAV file, through SDL's disk driver, so the
// effects and the pieces can be listened to and measured (spectra, loudness) without a sound card.
//   render_audio <out.wav> sound <SoundId>...        the effects, one after another
//   render_audio <out.wav> music <folder/> <seconds> [full]
//                                                    the first piece of the folder, kept playing;
//                                                    "full" renders it with the synthesizer's
//                                                    own defaults instead of the game's settings
//   render_audio <out.wav> play <folder/> <seconds>  the piece with the effects of a busy game
//                                                    over it: picks right and wrong, levels,
//                                                    growing boards, a game's end
#include "view/audiodevice.h"
#include "view/music.h"
#include "view/sound.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

void Wait(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// A busy game's effects, each with the wait after it in milliseconds: right picks with their
// new deal, a wrong pick, a completed level that cuts the right pick's tone short, the four
// sides of a growing board, and the end of a game.
struct Cue {
  int soundId;
  int waitMs;
};
constexpr Cue kGame[] = {{1, 240}, {6, 900},  {1, 240}, {6, 700},  {2, 1100}, {1, 240}, {6, 600},
                         {1, 0},   {4, 1600}, {5, 150}, {5, 150},  {5, 150},  {5, 700}, {1, 240},
                         {6, 800}, {2, 900},  {1, 240}, {6, 1200}, {3, 1500}};

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: render_audio <out.wav> sound <id>... | music <folder/> <seconds> [full]"
                 " | play <folder/> <seconds>\n");
    return 2;
  }
  const std::string target = argv[1], mode = argv[2];
  const std::string raw = target + ".raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  if (mode == "sound") {
    Sound sound;
    for (int i = 3; i < argc; ++i) {
      sound.PlaySound(SoundId{std::atoi(argv[i])});
      Wait(1700);
    }
  } else if (argc >= 5) {
    const bool full = argc >= 6 && std::string(argv[5]) == "full";
    Sound sound;
    Music music(argv[3], Music::kSoundFont, full ? Music::kFullSynthesis : Music::kSynthesis);
    music.FindMusic();
    const int ticks = std::atoi(argv[4]) * 100;
    std::size_t cue = 0;
    int nextCue = 200;
    for (int tick = 0; tick < ticks; ++tick) {
      music.KeepMusicPlaying();
      if (mode == "play" && tick == nextCue) {
        const Cue& now = kGame[cue++ % std::size(kGame)];
        sound.PlaySound(SoundId{now.soundId});
        nextCue += std::max(1, now.waitMs / 10);
      }
      Wait(10);
    }
  }
  std::ifstream in(raw, std::ios::binary);
  const std::vector<char> data((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
  std::remove(raw.c_str());
  std::ofstream out(target, std::ios::binary);
  const auto size = static_cast<std::uint32_t>(data.size());
  out.write("RIFF", 4);
  Put(out, 36 + size, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);
  Put(out, 2, 2);
  const auto rate = static_cast<std::uint32_t>(AudioDevice::Frequency());
  Put(out, rate, 4);
  Put(out, rate * 4, 4);
  Put(out, 4, 2);
  Put(out, 16, 2);
  out.write("data", 4);
  Put(out, size, 4);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  return out ? 0 : 1;
}
