#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <array>
#include <memory>
#include <string>

// Every function of SDL, its mixer and the synthesizer that the game calls, by library.
#define TESSARY_SDL_FUNCTIONS(F) \
  F(SDL_SetHint)                 \
  F(SDL_InitSubSystem)           \
  F(SDL_QuitSubSystem)           \
  F(SDL_RWFromConstMem)
#define TESSARY_MIXER_FUNCTIONS(F) \
  F(Mix_OpenAudioDevice)           \
  F(Mix_AllocateChannels)          \
  F(Mix_QuerySpec)                 \
  F(Mix_HookMusic)                 \
  F(Mix_CloseAudio)                \
  F(Mix_LoadWAV_RW)                \
  F(Mix_FreeChunk)
#define TESSARY_SYNTHESIZER_FUNCTIONS(F) \
  F(fluid_set_log_function)              \
  F(new_fluid_settings)                  \
  F(delete_fluid_settings)               \
  F(fluid_settings_setnum)               \
  F(fluid_settings_setint)               \
  F(new_fluid_synth)                     \
  F(delete_fluid_synth)                  \
  F(fluid_synth_set_interp_method)       \
  F(fluid_synth_sfload)                  \
  F(fluid_synth_system_reset)            \
  F(fluid_synth_write_float)             \
  F(new_fluid_player)                    \
  F(delete_fluid_player)                 \
  F(fluid_player_add_mem)                \
  F(fluid_player_play)                   \
  F(fluid_player_get_status)             \
  F(fluid_player_get_total_ticks)

// SDL, its mixer and the synthesizer, opened by the game itself when something is first to be
// heard instead of being linked. Linked, they and the forty-odd libraries they pull in (sound
// servers, codecs) were loaded at every launch and cost several milliseconds of processor
// before the window showed, for a game that may never make a sound.
//
// Each function is kept with the type its header declares, so a call through the table is
// checked by the compiler just like a direct call. Once loaded, the libraries stay for the life
// of the process: the audio thread runs in them.
class AudioLibrary {
 public:
  // SDL, the mixer and the synthesizer, in that order.
  using FileNames = std::array<const char*, 3>;
  static constexpr FileNames kFileNames = {"libSDL2-2.0.so.0", "libSDL2_mixer-2.0.so.0",
                                           "libfluidsynth.so.3"};

  // The libraries with every function found, loaded by the first call from whichever thread.
  // Null when one of them or one of its functions is missing: then there is no sound at all,
  // as without an output device, and one line on stderr says why.
  static const AudioLibrary* Get();

  // For tests: the files that the first Get() opens instead of kFileNames. Called before
  // anything is to be heard; no effect once Get() has been called.
  static void UseFileNames(const FileNames& names);

  // Opens the given files and looks up every function; null, with the reason in whyNot, when
  // something is missing. Get() does this once for the process.
  static std::unique_ptr<AudioLibrary> Load(const FileNames& names, std::string& whyNot);

#define TESSARY_AUDIO_FUNCTION(name) decltype(&::name) name = nullptr;
  TESSARY_SDL_FUNCTIONS(TESSARY_AUDIO_FUNCTION)
  TESSARY_MIXER_FUNCTIONS(TESSARY_AUDIO_FUNCTION)
  TESSARY_SYNTHESIZER_FUNCTIONS(TESSARY_AUDIO_FUNCTION)
#undef TESSARY_AUDIO_FUNCTION

 private:
  AudioLibrary() = default;
};
