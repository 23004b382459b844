#include "view/sound.h"

#include "view/audiodevice.h"
#include "view/audiolibrary.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// The effect list `waves`, in SoundId order.
constexpr std::array<const char*, kSoundCount> kWaveFiles = {
    ":/sounds/correct.wav", ":/sounds/wrong.wav",    ":/sounds/gameover.wav",
    ":/sounds/level.wav",   ":/sounds/ringside.wav", ":/sounds/dealt.wav"};

Mix_Chunk* LoadWave(const char* path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray bytes = file.readAll();
  if (bytes.isEmpty()) return nullptr;
  // The mixer converts the wave to the device's format here, so playing costs nothing later.
  // The device is open, so the libraries are there.
  const AudioLibrary* audio = AudioLibrary::Get();
  SDL_RWops* source = audio->SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
  return source == nullptr ? nullptr : audio->Mix_LoadWAV_RW(source, 1);
}

const std::int16_t* Samples(const Mix_Chunk* wave) {
  return reinterpret_cast<const std::int16_t*>(wave->abuf);
}

std::size_t Frames(const Mix_Chunk* wave) { return wave->alen / 4; }

// The waves were stored at differing levels; each is brought to the same peak, measured on
// what the device will play.
float GainToEffectPeak(const Mix_Chunk* wave) {
  int peak = 0;
  const std::int16_t* samples = Samples(wave);
  for (std::size_t i = 0; i < 2 * Frames(wave); ++i) peak = std::max(peak, std::abs(samples[i]));
  return peak == 0 ? 0.0f : AudioDevice::kEffectPeak * 32768.0f / static_cast<float>(peak);
}

}  // namespace

Sound::Sound() : device_(std::make_unique<AudioDevice>()) {}

Sound::~Sound() {
  if (loaded_) AudioDevice::StopEffect();
  // Waves were loaded only through an open device, so the libraries are there.
  for (Mix_Chunk* wave : waves_) {
    if (wave != nullptr) AudioLibrary::Get()->Mix_FreeChunk(wave);
  }
}

bool Sound::Load() {
  if (!loaded_ && device_->Open()) {
    loaded_ = true;
    for (int i = 0; i < kSoundCount; ++i) {
      waves_[i] = LoadWave(kWaveFiles[i]);
      if (waves_[i] != nullptr) gains_[i] = GainToEffectPeak(waves_[i]);
    }
  }
  return loaded_;
}

void Sound::PlaySound(SoundId soundId) {
  if (!SoundOn) return;
  const int position = static_cast<int>(soundId) - 1;
  if (position < 0 || position >= kSoundCount) return;
  if (!Load()) return;
  const Mix_Chunk* wave = waves_[position];
  if (wave == nullptr || Frames(wave) == 0) return;
  AudioDevice::PlayEffect(Samples(wave), Frames(wave), gains_[position]);
}

bool Sound::IsPlaying() const { return loaded_ && AudioDevice::EffectPlaying(); }
