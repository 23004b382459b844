#include "view/audiodevice.h"

#include "view/audiolibrary.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

int holders = 0;
bool tried = false;
bool open = false;
int frequency = 0;
int bufferFrames = 0;

// What the audio thread mixes; the lock is held there for one buffer at a time and here only
// to swap what is playing.
struct Voices {
  std::mutex lock;
  const std::int16_t* effect = nullptr;
  std::size_t effectFrames = 0;
  std::size_t effectAt = 0;
  float effectGain = 1;
  MusicSource* music = nullptr;
  // The music's present gain: below 1 while it gives way to an effect.
  float musicGain = 1;
  std::vector<float> musicBuffer;
};

Voices voices;

// How fast the music comes back after giving way: about a fifth of a second.
constexpr float kReturnSeconds = 0.2f;

// Called by the mixer in the audio thread with a buffer of silence in the device's format
// (signed 16-bit stereo).
void MixVoices(void* /*data*/, Uint8* stream, int length) {
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  const int frames = length / 4;
  std::lock_guard<std::mutex> hold(voices.lock);
  if (voices.effect == nullptr && voices.music == nullptr) return;
  float* music = nullptr;
  if (voices.music != nullptr) {
    if (voices.musicBuffer.size() < static_cast<std::size_t>(2 * frames))
      voices.musicBuffer.resize(2 * frames);
    music = voices.musicBuffer.data();
    std::fill(music, music + 2 * frames, 0.0f);
    voices.music->Render(music, frames);
  }
  const std::size_t effectLeft =
      voices.effect == nullptr ? 0 : voices.effectFrames - voices.effectAt;
  const std::size_t effectHere = std::min<std::size_t>(effectLeft, frames);
  const std::int16_t* effect =
      voices.effect == nullptr ? nullptr : voices.effect + 2 * voices.effectAt;
  auto effectAt = [&](int i) {
    return static_cast<std::size_t>(i / 2) < effectHere ? effect[i] * (voices.effectGain / 32768.0f)
                                                        : 0.0f;
  };

  // The most the music may have in this buffer for no sample of the sum to pass the ceiling.
  float allowed = 1;
  if (music != nullptr) {
    for (int i = 0; i < 2 * frames; ++i) {
      const float m = std::fabs(music[i]);
      if (m == 0) continue;
      const float room = std::max(0.0f, AudioDevice::kCeiling - std::fabs(effectAt(i)));
      allowed = std::min(allowed, room / m);
    }
  }
  float gain = std::min(voices.musicGain, allowed);
  const float step = 1.0f / (kReturnSeconds * static_cast<float>(frequency));
  for (int frame = 0; frame < frames; ++frame) {
    for (int side = 0; side < 2; ++side) {
      const int i = 2 * frame + side;
      float sample = effectAt(i);
      if (music != nullptr) sample += gain * music[i];
      sample = std::clamp(sample, -1.0f, 1.0f);
      out[i] = static_cast<std::int16_t>(std::lrint(sample * 32767.0f));
    }
    gain = std::min(allowed, gain + (1.0f - gain) * step);
  }
  voices.musicGain = music != nullptr ? gain : 1.0f;
  if (voices.effect != nullptr) {
    voices.effectAt += effectHere;
    if (voices.effectAt >= voices.effectFrames) voices.effect = nullptr;
  }
}

bool OpenDevice() {
  // The libraries are loaded here, with the first thing to be heard; without them there is no
  // sound, just as without a device.
  const AudioLibrary* audio = AudioLibrary::Get();
  if (audio == nullptr) return false;
  // The game ends like any other program on SIGINT and SIGTERM (a log-out sends the latter);
  // SDL would otherwise take those signals for itself.
  audio->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (audio->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // Only the rate may differ from what is asked: the mix is written as 16-bit stereo.
  if (audio->Mix_OpenAudioDevice(AudioDevice::kFrequency, AUDIO_S16SYS, 2,
                                 AudioDevice::kBufferFrames, nullptr,
                                 SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
    audio->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The mixer's own channels stay unused: the one effect voice is mixed with the music here.
  audio->Mix_AllocateChannels(0);
  Uint16 format = 0;
  int channels = 0;
  audio->Mix_QuerySpec(&frequency, &format, &channels);
  bufferFrames = AudioDevice::kBufferFrames;
  {
    std::lock_guard<std::mutex> hold(voices.lock);
    voices.musicBuffer.assign(2 * 4096, 0.0f);
  }
  audio->Mix_HookMusic(MixVoices, nullptr);
  return true;
}

}  // namespace

AudioDevice::AudioDevice() { ++holders; }

AudioDevice::~AudioDevice() {
  if (--holders > 0) return;
  if (open) {
    const AudioLibrary* audio = AudioLibrary::Get();
    audio->Mix_HookMusic(nullptr, nullptr);
    audio->Mix_CloseAudio();
    audio->SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  std::lock_guard<std::mutex> hold(voices.lock);
  voices.effect = nullptr;
  voices.music = nullptr;
  voices.musicGain = 1;
  open = false;
  tried = false;
}

bool AudioDevice::Open() {
  if (!tried) {
    tried = true;
    open = OpenDevice();
  }
  return open;
}

bool AudioDevice::IsOpen() const { return open; }

int AudioDevice::Frequency() { return frequency; }

int AudioDevice::BufferFrames() { return bufferFrames; }

void AudioDevice::PlayEffect(const std::int16_t* samples, std::size_t frames, float gain) {
  std::lock_guard<std::mutex> hold(voices.lock);
  voices.effect = frames == 0 ? nullptr : samples;
  voices.effectFrames = frames;
  voices.effectAt = 0;
  voices.effectGain = gain;
}

void AudioDevice::StopEffect() {
  std::lock_guard<std::mutex> hold(voices.lock);
  voices.effect = nullptr;
}

bool AudioDevice::EffectPlaying() {
  std::lock_guard<std::mutex> hold(voices.lock);
  return voices.effect != nullptr;
}

void AudioDevice::SetMusic(MusicSource* source) {
  std::lock_guard<std::mutex> hold(voices.lock);
  voices.music = source;
}

void AudioDevice::RemoveMusic(const MusicSource* source) {
  std::lock_guard<std::mutex> hold(voices.lock);
  if (voices.music == source) voices.music = nullptr;
}
