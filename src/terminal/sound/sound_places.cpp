#include "terminal/sound/sound_places.h"

#include <sys/stat.h>

namespace zewp::terminal {

bool SoundMayBeThere(const SoundPlaces& places) {
  if (places.named) return true;
  for (const std::string& path : places.paths) {
    struct stat found {};
    if (stat(path.c_str(), &found) == 0) return true;
  }
  return false;
}

}  // namespace zewp::terminal
