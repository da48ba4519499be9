// libasound, loaded when the first tone is played rather than at start: most lessons never
// sound, and a program linked against it would map it, and pay its relocations, before its first
// screen. Only the build with ALSA's headers has it; the headers give the functions' types.
#pragma once

#ifdef ZEWP_HAVE_ALSA

#include <alsa/asoundlib.h>

#include <optional>
#include <string>

namespace zewp::terminal {

// The functions of libasound that the speaker calls.
struct AlsaLibrary {
  decltype(&snd_lib_error_set_handler) lib_error_set_handler = nullptr;
  decltype(&snd_strerror) strerror = nullptr;
  decltype(&snd_pcm_open) pcm_open = nullptr;
  decltype(&snd_pcm_set_params) pcm_set_params = nullptr;
  decltype(&snd_pcm_writei) pcm_writei = nullptr;
  decltype(&snd_pcm_recover) pcm_recover = nullptr;
  decltype(&snd_pcm_drain) pcm_drain = nullptr;
  decltype(&snd_pcm_prepare) pcm_prepare = nullptr;
  decltype(&snd_pcm_drop) pcm_drop = nullptr;
  decltype(&snd_pcm_close) pcm_close = nullptr;
};

struct AlsaLoading {
  std::optional<AlsaLibrary> library;  // none when the library or one of its functions is missing
  std::string fault;                   // then why, in a few words
};

// Loads the library file and finds the functions. A library once loaded stays loaded (the sound
// system keeps state of its own in it, and its configuration is read once), so that loading it
// again, after a resume, is only a lookup.
AlsaLoading LoadAlsaLibrary(const char* file);

}  // namespace zewp::terminal

#endif
