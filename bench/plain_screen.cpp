// The yardstick for start-up time and memory: a plain C++ program that writes one full screen
// of text in colour and waits for a key, built twice, with the C++ runtime shared and linked in.
#include <unistd.h>

#include <string>

int main() {
  std::string screen = "\x1b[?1049h\x1b[H\x1b[2J";
  for (int row = 1; row <= 25; ++row) {
    std::string text = row == 25 ? "Press a key to leave." : "Row " + std::to_string(row) + " of one plain screen";
    text.resize(80, ' ');
    screen += "\x1b[" + std::to_string(row) + ";1H\x1b[1;37;44m" + text;
  }
  if (write(STDOUT_FILENO, screen.data(), screen.size()) != static_cast<ssize_t>(screen.size())) return 1;
  char key;
  const bool read_a_key = read(STDIN_FILENO, &key, 1) == 1;
  const std::string leave = "\x1b[0m\x1b[?1049l";
  return write(STDOUT_FILENO, leave.data(), leave.size()) >= 0 && read_a_key ? 0 : 1;
}
