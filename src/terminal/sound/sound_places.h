// Where a sound card or a sound server would show itself, so that the first tone on a machine
// with neither rings the bell at once, without loading the sound library to find out (which
// opens some 75 files and costs a megabyte of memory for nothing). Only a look at a few paths.
#pragma once

#include <string>
#include <vector>

namespace zewp::terminal {

struct SoundPlaces {
  // Tried whatever the paths say: the environment names a sound server or an ALSA configuration.
  bool named = false;
  // Any of them there: a sound card's control device, a sound server's socket, an ALSA
  // configuration that may name another output.
  std::vector<std::string> paths;
};

// Whether a sound device may be there: named, or one of the paths exists. Looks, opens nothing.
bool SoundMayBeThere(const SoundPlaces& places);

}  // namespace zewp::terminal
