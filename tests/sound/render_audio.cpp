// Renders what the game's own players put out into a WAV file, through SDL's disk driver, so the
// effects and the pieces can be listened to and measured (spectra, loudness) without a sound card.
//   render_audio <out.wav> sound <SoundId>...        the effects, one after another
//   render_audio <out.wav> music <folder/> <seconds> the first piece of the folder, kept playing
#include "view/music.h"
#include "view/sound.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

void Wait(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: render_audio <out.wav> sound <id>... | music <folder/> <seconds>\n");
    return 2;
  }
  const std::string target = argv[1], mode = argv[2];
  const std::string raw = target + ".raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  if (mode == "sound") {
    Sound sound;
    for (int i = 3; i < argc; ++i) {
      sound.PlaySound(std::atoi(argv[i]));
      Wait(1700);
    }
  } else {
    Music music(argv[3]);
    music.FindMusic();
    const int ticks = std::atoi(argv[4]) * 100;
    for (int tick = 0; tick < ticks; ++tick) {
      music.KeepMusicPlaying();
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
  Put(out, 44100, 4);
  Put(out, 44100 * 4, 4);
  Put(out, 4, 2);
  Put(out, 16, 2);
  out.write("data", 4);
  Put(out, size, 4);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  return out ? 0 : 1;
}
