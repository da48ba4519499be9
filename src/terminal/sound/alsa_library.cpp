#include "terminal/sound/alsa_library.h"

#ifdef ZEWP_HAVE_ALSA

#include <dlfcn.h>

namespace zewp::terminal {
namespace {

template <typename Function>
bool Find(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

}  // namespace

AlsaLoading LoadAlsaLibrary(const char* file) {
  // Local, so that the library's names never stand in for ours or another library's.
  void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return {std::nullopt, std::string("no sound library: ") + file};
  AlsaLibrary library;
  const bool complete =
      Find(handle, "snd_lib_error_set_handler", library.lib_error_set_handler) &&
      Find(handle, "snd_strerror", library.strerror) && Find(handle, "snd_pcm_open", library.pcm_open) &&
      Find(handle, "snd_pcm_set_params", library.pcm_set_params) &&
      Find(handle, "snd_pcm_writei", library.pcm_writei) && Find(handle, "snd_pcm_recover", library.pcm_recover) &&
      Find(handle, "snd_pcm_drain", library.pcm_drain) && Find(handle, "snd_pcm_prepare", library.pcm_prepare) &&
      Find(handle, "snd_pcm_drop", library.pcm_drop) && Find(handle, "snd_pcm_close", library.pcm_close);
  if (!complete) {
    dlclose(handle);
    return {std::nullopt, std::string("sound library incomplete: ") + file};
  }
  return {library, {}};
}

}  // namespace zewp::terminal

#endif
