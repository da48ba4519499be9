// Terminal modes as the terminal tests start from.
#pragma once

#include <termios.h>

namespace zewp::testing {

// A terminal in its usual cooked modes, as a fresh pseudo-terminal has them.
inline termios CookedModes() {
  termios modes{};
  modes.c_iflag = ICRNL | IXON | IUTF8;
  modes.c_oflag = OPOST | ONLCR;
  modes.c_cflag = B38400 | CS8 | CREAD | HUPCL;
  modes.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | IEXTEN | ECHOCTL | ECHOKE;
  modes.c_cc[VINTR] = 3;
  modes.c_cc[VERASE] = 0x7f;
  modes.c_cc[VSUSP] = 26;
  modes.c_cc[VMIN] = 1;
  return modes;
}

}  // namespace zewp::testing
