#include "terminal/process/sibling_program.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>

namespace zewp::terminal {

std::optional<std::string> SiblingProgramPath(std::string_view own_path, std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  const std::size_t slash = own_path.rfind('/');
  if (slash == std::string_view::npos) return std::nullopt;
  return std::string(own_path.substr(0, slash + 1)) + std::string(name);
}

std::optional<std::string> OwnExecutablePath(const char* argv0) {
  // The kernel's link is already free of symbolic links: an installed link to a program finds
  // the program's real directory and so its siblings.
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length > 0) return std::string(buffer, static_cast<std::size_t>(length));
  if (!argv0) return std::nullopt;
  std::unique_ptr<char, decltype(&free)> resolved(realpath(argv0, nullptr), &free);
  if (!resolved) return std::nullopt;
  return std::string(resolved.get());
}

}  // namespace zewp::terminal
