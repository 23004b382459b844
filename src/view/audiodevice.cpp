#include "view/audiodevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

int holders = 0;
bool open = false;
int frequency = 0;
int bufferFrames = 0;

// The mixer prints nothing by itself, but FluidSynth writes its complaints about damaged music
// files to stderr. The game keeps quiet about them (a bad file simply does not play), so its log
// is turned off when FluidSynth is part of the process; looked up at run time because only the
// mixer links it.
void SilenceSynthesizerLog() {
  using LogFunction = void (*)(int level, const char* message, void* data);
  using SetLogFunction = LogFunction (*)(int level, LogFunction function, void* data);
  void* handle = SDL_LoadObject("libfluidsynth.so.3");
  if (handle == nullptr) return;
  auto setLog =
      reinterpret_cast<SetLogFunction>(SDL_LoadFunction(handle, "fluid_set_log_function"));
  if (setLog != nullptr) {
    constexpr int kLevels = 5;  // panic, error, warning, info, debug
    for (int level = 0; level < kLevels; ++level) setLog(level, nullptr, nullptr);
  }
  // The library stays loaded by the mixer; our extra reference is dropped again.
  SDL_UnloadObject(handle);
}

bool OpenDevice() {
  // The game ends like any other program on SIGINT and SIGTERM (a log-out sends the latter);
  // SDL would otherwise take those signals for itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(AudioDevice::kFrequency, AUDIO_S16SYS, 2, AudioDevice::kBufferFrames,
                          nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // One channel: a new effect replaces the one still playing.
  Mix_AllocateChannels(1);
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  bufferFrames = AudioDevice::kBufferFrames;
  SilenceSynthesizerLog();
  return true;
}

}  // namespace

AudioDevice::AudioDevice() {
  if (holders++ == 0) open = OpenDevice();
}

AudioDevice::~AudioDevice() {
  if (--holders == 0 && open) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
  }
}

bool AudioDevice::IsOpen() const { return open; }

int AudioDevice::Frequency() { return frequency; }

int AudioDevice::BufferFrames() { return bufferFrames; }
