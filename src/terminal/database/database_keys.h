// The keys the terminal database can name, each capability with the PC key it stands for. The
// database is asked for these names; the terminal's settings turn their answers into key sequences.
#pragma once

#include <span>

#include "toolkit/key.h"

namespace zewp::terminal {

struct DatabaseKey {
  const char* capability;
  toolkit::Key key;
};

std::span<const DatabaseKey> DatabaseKeys();

}  // namespace zewp::terminal
