/*
 * Holds a fixed table of the programs to compare with and finds the executable of each. A caller
 * takes a Peer from the table, whole or by name, and PeerExecutable turns it into a path, trying
 * the build's bench directory first and the PATH second. A failed search gives an empty string,
 * not an exception, so a caller must test for it before starting anything.
 */
#include "peers.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "harness/program_environment.h"

namespace zewp::bench {
namespace {

constexpr ScreenMark kPlainScreen[] = {{1, "Row 1 of one plain screen"}, {25, "Press a key to leave."}};
// Its series menu: the heading first, the line of keys at the foot of the screen last.
constexpr ScreenMark kTypistMenu[] = {{1, "Series selection menu"}, {25, "Use arrowed keys to move around"}};

constexpr Peer kPeers[] = {
    {"gtypist", "GNU Typist at its series menu", "gtypist", kTypistMenu},
    {"plain-shared", "plain C++, libstdc++ shared", "plain_screen_shared", kPlainScreen},
    {"plain-static", "plain C++, libstdc++ linked in", "plain_screen_static", kPlainScreen},
};

bool IsExecutable(const std::filesystem::path& path) { return access(path.c_str(), X_OK) == 0; }

}  // namespace

std::span<const Peer> Peers() { return kPeers; }

const Peer& FindPeer(std::string_view name) {
  for (const Peer& peer : kPeers) {
    if (peer.name == name) return peer;
  }
  throw std::invalid_argument("no program to compare with called " + std::string(name));
}

std::string PeerExecutable(const Peer& peer) {
  const std::filesystem::path built = std::filesystem::path(ZEWP_BENCH_DIR) / peer.program;
  if (IsExecutable(built)) return built.string();
  // On the PATH the programs are started with, not the developer's own.
  const std::string path = e2e::DefaultEnvironment().at("PATH");
  // The last entry has no colon after it, so end becomes the size and the next start lies past it,
  // which ends the loop. "/bin:/usr/bin" is cut at 0 to 4 and 5 to 13.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find(':', start), path.size());
    const std::filesystem::path candidate = std::filesystem::path(path.substr(start, end - start)) / peer.program;
    if (IsExecutable(candidate)) return candidate.string();
    start = end + 1;
  }
  return {};
}

}  // namespace zewp::bench
