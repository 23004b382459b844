#include "view/audiolibrary.h"

#include <dlfcn.h>

#include <cstdio>

namespace {

AudioLibrary::FileNames fileNames = AudioLibrary::kFileNames;

void* OpenLibrary(const char* name, std::string& whyNot) {
  // Every function is bound now, so a missing one shows here and not in the middle of a game;
  // nothing of the libraries is let into the program's own namespace.
  void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* error = dlerror();
    whyNot = error != nullptr ? error : std::string(name) + " cannot be opened";
  }
  return library;
}

template <typename Function>
bool Resolve(void* library, const char* name, Function& function, std::string& whyNot) {
  dlerror();
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (function == nullptr) {
    const char* error = dlerror();
    whyNot = error != nullptr ? error : std::string(name) + " is missing";
  }
  return function != nullptr;
}

}  // namespace

std::unique_ptr<AudioLibrary> AudioLibrary::Load(const FileNames& names, std::string& whyNot) {
  std::unique_ptr<AudioLibrary> loaded(new AudioLibrary);
  void* library = nullptr;
#define TESSARY_RESOLVE(name) \
  if (!Resolve(library, #name, loaded->name, whyNot)) return nullptr;
  if ((library = OpenLibrary(names[0], whyNot)) == nullptr) return nullptr;
  TESSARY_SDL_FUNCTIONS(TESSARY_RESOLVE)
  if ((library = OpenLibrary(names[1], whyNot)) == nullptr) return nullptr;
  TESSARY_MIXER_FUNCTIONS(TESSARY_RESOLVE)
  if ((library = OpenLibrary(names[2], whyNot)) == nullptr) return nullptr;
  TESSARY_SYNTHESIZER_FUNCTIONS(TESSARY_RESOLVE)
#undef TESSARY_RESOLVE
  return loaded;
}

const AudioLibrary* AudioLibrary::Get() {
  // Never freed: the audio thread may still call into the libraries while the process ends.
  static const AudioLibrary* const loaded = [] {
    std::string whyNot;
    std::unique_ptr<AudioLibrary> library = Load(fileNames, whyNot);
    if (library == nullptr) std::fprintf(stderr, "tessary: no sound: %s\n", whyNot.c_str());
    return library.release();
  }();
  return loaded;
}

void AudioLibrary::UseFileNames(const FileNames& names) { fileNames = names; }
