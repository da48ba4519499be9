#include "given_back.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace zewp::e2e {
namespace {

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::equal(std::begin(a.c_cc), std::end(a.c_cc), std::begin(b.c_cc));
}

}  // namespace

std::string LastSgrParameters(std::string_view bytes) {
  std::string last;
  for (std::size_t at = bytes.find("\x1b["); at != std::string_view::npos; at = bytes.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    while (end < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[end])) || bytes[end] == ';')) ++end;
    if (end < bytes.size() && bytes[end] == 'm') last = std::string(bytes.substr(at + 2, end - at - 2));
  }
  return last;
}

::testing::AssertionResult TerminalGivenBack(const PtySession& session) {
  if (!SameModes(session.Modes(), session.InitialModes())) {
    return ::testing::AssertionFailure() << "the terminal's modes are not those it had before";
  }
  if (session.AlternateScreen()) return ::testing::AssertionFailure() << "the alternate screen is still shown";
  if (!session.CursorVisible()) return ::testing::AssertionFailure() << "the cursor is hidden";
  const std::string& written = session.Output();
  const std::size_t hidden = written.rfind(kHideCursor);
  if (hidden != std::string::npos && written.find(kShowCursor, hidden) == std::string::npos) {
    return ::testing::AssertionFailure() << "the cursor hidden last was never shown again";
  }
  if (const std::string sgr = LastSgrParameters(written); sgr != "" && sgr != "0") {
    return ::testing::AssertionFailure() << "the last attributes set were ESC[" << sgr << "m, not a reset";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zewp::e2e
