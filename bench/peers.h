// The programs the set is measured against: GNU Typist, a tutor of the same kind, where it is
// installed, and the plain program of plain_screen.cpp with the C++ runtime shared and linked in.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "first_screens.h"

namespace zewp::bench {

struct Peer {
  std::string_view name;                     // as zewp_bench and bench/run call it
  std::string_view what;                     // for the report
  std::string_view program;                  // a path in the build's bench directory, or a command on PATH
  std::span<const ScreenMark> first_screen;  // its first full screen, then a key wait
};

std::span<const Peer> Peers();
// Throws std::invalid_argument for a name not in Peers().
const Peer& FindPeer(std::string_view name);
// The executable's path; empty when it is not built or not installed.
std::string PeerExecutable(const Peer& peer);

}  // namespace zewp::bench
