#include "terminal/output/standard_output.h"

#include <cerrno>

namespace zewp::terminal {

int WriteAndClose(std::FILE* stream, std::string_view text) {
  errno = 0;
  int fault = 0;
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() || std::fflush(stream) != 0 ||
      std::ferror(stream)) {
    fault = errno != 0 ? errno : EIO;
  }
  errno = 0;
  if (std::fclose(stream) != 0 && fault == 0) fault = errno != 0 ? errno : EIO;
  return fault;
}

}  // namespace zewp::terminal
