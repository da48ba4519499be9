#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "toolkit/cp437.h"

namespace zewp::e2e {

using Clock = std::chrono::steady_clock;

struct TerminalCallbacks {
  static int SetTermProperty(VTermProp property, VTermValue* value, void* user) {
    auto* session = static_cast<PtySession*>(user);
    if (property == VTERM_PROP_CURSORVISIBLE) session->cursor_visible_ = value->boolean;
    if (property == VTERM_PROP_ALTSCREEN) session->alternate_screen_ = value->boolean;
    if (property == VTERM_PROP_REVERSE) {
      if (value->boolean && !session->screen_reversed_) ++session->screen_flashes_;
      session->screen_reversed_ = value->boolean;
    }
    return 1;
  }
  static int Bell(void* user) {
    ++static_cast<PtySession*>(user)->bells_;
    return 1;
  }
  // Key presses and the terminal's answers to the program's queries go back to the program; they
  // are sent once libvterm has returned, never from inside it.
  static void Output(const char* bytes, std::size_t length, void* user) {
    static_cast<PtySession*>(user)->replies_.append(bytes, length);
  }
};

namespace {

const VTermScreenCallbacks kScreenCallbacks = {
    .damage = nullptr,
    .moverect = nullptr,
    .movecursor = nullptr,
    .settermprop = TerminalCallbacks::SetTermProperty,
    .bell = TerminalCallbacks::Bell,
    .resize = nullptr,
    .sb_pushline = nullptr,
    .sb_popline = nullptr,
};

int PollMilliseconds(Clock::duration duration) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(duration).count();
  return static_cast<int>(std::clamp<long long>(ms, 0, 1'000'000));
}

// The keys without a character, and the control keys, as libvterm names them.
struct TerminalKey {
  Key key;
  VTermKey terminal;
};
constexpr TerminalKey kTerminalKeys[] = {
    {keys::kReturn, VTERM_KEY_ENTER},
    {keys::kTab, VTERM_KEY_TAB},
    {keys::kBackspace, VTERM_KEY_BACKSPACE},
    {keys::kEscape, VTERM_KEY_ESCAPE},
    {keys::kUp, VTERM_KEY_UP},
    {keys::kDown, VTERM_KEY_DOWN},
    {keys::kLeft, VTERM_KEY_LEFT},
    {keys::kRight, VTERM_KEY_RIGHT},
    {keys::kInsert, VTERM_KEY_INS},
    {keys::kDelete, VTERM_KEY_DEL},
    {keys::kHome, VTERM_KEY_HOME},
    {keys::kEnd, VTERM_KEY_END},
    {keys::kPageUp, VTERM_KEY_PAGEUP},
    {keys::kPageDown, VTERM_KEY_PAGEDOWN},
};

// The key's own terminal key, if it has one (else it is typed as its character).
std::optional<VTermKey> VTermKeyOf(Key key) {
  for (const TerminalKey& entry : kTerminalKeys) {
    if (entry.key == key) return entry.terminal;
  }
  for (int n = 1; n <= 12; ++n) {
    const Key function_key = n <= 10 ? keys::FunctionKey(n) : n == 11 ? keys::kF11 : keys::kF12;
    if (key == function_key) return static_cast<VTermKey>(VTERM_KEY_FUNCTION(n));
  }
  return std::nullopt;
}

int ColorDistance(const VTermColor& a, const VTermColor& b) {
  const int red = a.rgb.red - b.rgb.red;
  const int green = a.rgb.green - b.rgb.green;
  const int blue = a.rgb.blue - b.rgb.blue;
  return red * red + green * green + blue * blue;
}

// libvterm keeps SGR 30-37/40-47 and 90-97/100-107 as indexes 0-15, so those come back as sent.
// A 256-colour or direct colour is given as the nearest of the sixteen.
int AnsiIndex(VTerm* terminal, VTermColor color, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&color) : VTERM_COLOR_IS_DEFAULT_BG(&color)) return kDefaultColor;
  if (VTERM_COLOR_IS_INDEXED(&color) && color.indexed.idx < 16) return color.indexed.idx;
  VTermState* state = vterm_obtain_state(terminal);
  vterm_state_convert_color_to_rgb(state, &color);
  int nearest = 0;
  int nearest_distance = -1;
  for (int index = 0; index < 16; ++index) {
    VTermColor candidate;
    vterm_state_get_palette_color(state, index, &candidate);
    vterm_state_convert_color_to_rgb(state, &candidate);
    const int distance = ColorDistance(color, candidate);
    if (nearest_distance < 0 || distance < nearest_distance) {
      nearest = index;
      nearest_distance = distance;
    }
  }
  return nearest;
}

// A PC colour sent as 24-bit SGR then reads back as the index the same colour sent as an index has.
void UsePcPalette(VTermState* state) {
  for (int index = 0; index < 16; ++index) {
    const std::uint32_t rgb = kPcPalette[index];
    VTermColor color;
    vterm_color_rgb(&color, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
    vterm_state_set_palette_color(state, index, &color);
  }
}

std::string TrimTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

std::string Utf8(char32_t character) {
  std::string bytes;
  const auto c = static_cast<std::uint32_t>(character);
  if (c < 0x80) {
    bytes += static_cast<char>(c);
  } else if (c < 0x800) {
    bytes += static_cast<char>(0xC0 | (c >> 6));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    bytes += static_cast<char>(0xE0 | (c >> 12));
    bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | (c >> 18));
    bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  }
  return bytes;
}

void PtySession::VTermDeleter::operator()(VTerm* terminal) const { vterm_free(terminal); }

PtySession::PtySession(PtyOptions options) : rows_(options.rows), columns_(options.columns) {
  if (rows_ < 1 || columns_ < 1) throw std::invalid_argument("a terminal needs at least one row and one column");
  std::vector<std::string> argument_strings{options.program};
  argument_strings.insert(argument_strings.end(), options.arguments.begin(), options.arguments.end());
  std::vector<std::string> environment_strings = EnvironmentStrings(options.environment);
  std::vector<char*> argv = NullTerminated(argument_strings);
  std::vector<char*> envp = NullTerminated(environment_strings);

  // The child reports a failed exec through this pipe; a successful exec closes it.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(columns_);
  int slave_fd = -1;
  if (openpty(&master_fd_, &slave_fd, nullptr, nullptr, &size) != 0) {
    const int fault = errno;
    close(report[0]);
    close(report[1]);
    throw std::runtime_error(std::string("openpty: ") + std::strerror(fault));
  }
  // Read before the program can change them: what it must give back.
  tcgetattr(slave_fd, &initial_modes_);
  pid_ = fork();
  if (pid_ < 0) {
    const int fault = errno;
    close(report[0]);
    close(report[1]);
    close(slave_fd);
    throw std::runtime_error(std::string("fork: ") + std::strerror(fault));
  }
  if (pid_ == 0) {
    close(report[0]);
    close(master_fd_);
    login_tty(slave_fd);
    if (!options.working_directory.empty() && chdir(options.working_directory.c_str()) != 0) _exit(127);
    if (options.core_dumps) {
      rlimit core{};
      getrlimit(RLIMIT_CORE, &core);
      core.rlim_cur = core.rlim_max;
      setrlimit(RLIMIT_CORE, &core);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int signal_number : {SIGPIPE, SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGHUP, SIGCHLD, SIGWINCH}) {
      std::signal(signal_number, SIG_DFL);
    }
    execve(argv[0], argv.data(), envp.data());
    const int fault = errno;
    [[maybe_unused]] const ssize_t written = write(report[1], &fault, sizeof fault);
    _exit(127);
  }
  close(report[1]);
  close(slave_fd);
  int fault = 0;
  ssize_t got;
  do {
    got = read(report[0], &fault, sizeof fault);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof fault)) {
    waitpid(pid_, nullptr, 0);
    close(master_fd_);
    throw std::runtime_error("cannot start " + options.program + ": " + std::strerror(fault));
  }

  fcntl(master_fd_, F_SETFL, fcntl(master_fd_, F_GETFL) | O_NONBLOCK);
  fcntl(master_fd_, F_SETFD, FD_CLOEXEC);  // the programs of other sessions must not hold it
  exit_fd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));

  terminal_.reset(vterm_new(rows_, columns_));
  vterm_set_utf8(terminal_.get(), 1);
  vterm_output_set_callback(terminal_.get(), TerminalCallbacks::Output, this);
  screen_ = vterm_obtain_screen(terminal_.get());
  vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
  UsePcPalette(vterm_obtain_state(terminal_.get()));
  row_wraps_ = std::make_unique<RowWraps>(rows_, columns_);
}

PtySession::~PtySession() {
  if (status_.running()) {
    kill(pid_, SIGKILL);
    Reap(0);
  }
  if (exit_fd_ >= 0) close(exit_fd_);
  if (master_fd_ >= 0) close(master_fd_);
}

void PtySession::Send(std::string_view bytes) {
  const auto deadline = Clock::now() + kDefaultTimeout;
  while (!bytes.empty()) {
    const ssize_t written = write(master_fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno == EAGAIN) {
      // The program is not reading its input; keep reading its output so that it cannot block.
      if (Clock::now() > deadline) throw std::runtime_error("the program reads no input");
      pollfd terminal{master_fd_, POLLIN | POLLOUT, 0};
      poll(&terminal, 1, 50);
      Drain();
      continue;
    }
    throw std::runtime_error(std::string("cannot write to the terminal: ") + std::strerror(errno));
  }
}

void PtySession::Press(Key key, unsigned modifiers) {
  if (const std::optional<VTermKey> terminal_key = VTermKeyOf(key)) {
    vterm_keyboard_key(terminal_.get(), *terminal_key, static_cast<VTermModifier>(modifiers));
  } else {
    vterm_keyboard_unichar(terminal_.get(), toolkit::kCp437ToUnicode[key.character],
                           static_cast<VTermModifier>(modifiers));
  }
  SendReplies();
}

void PtySession::Press(KeypadKey key, unsigned modifiers) {
  vterm_keyboard_key(terminal_.get(), key == KeypadKey::kPlus ? VTERM_KEY_KP_PLUS : VTERM_KEY_KP_ENTER,
                     static_cast<VTermModifier>(modifiers));
  SendReplies();
}

void PtySession::SendReplies() {
  if (replies_.empty() || output_closed_) return;
  std::string replies;
  replies.swap(replies_);
  Send(replies);
}

bool PtySession::Drain() {
  if (output_closed_) return false;
  bool any = false;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(master_fd_, buffer, sizeof buffer);
    if (got > 0) {
      output_.append(buffer, static_cast<std::size_t>(got));
      vterm_input_write(terminal_.get(), buffer, static_cast<std::size_t>(got));
      row_wraps_->Feed(std::string_view(buffer, static_cast<std::size_t>(got)));
      any = true;
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) break;
    // EIO (or end of file): no process holds the program's side of the terminal any more.
    output_closed_ = true;
    break;
  }
  vterm_screen_flush_damage(screen_);
  SendReplies();
  return any;
}

bool PtySession::PollOutput(Timeout timeout) {
  if (output_closed_) return false;
  pollfd terminal{master_fd_, POLLIN, 0};
  int ready;
  do {
    ready = poll(&terminal, 1, PollMilliseconds(timeout));
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

bool PtySession::WaitUntil(const std::function<bool()>& condition, Timeout timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    Drain();
    if (condition()) return true;
    if (output_closed_) return false;
    const auto remaining = deadline - Clock::now();
    if (remaining <= Clock::duration::zero()) return false;
    PollOutput(std::chrono::ceil<Timeout>(remaining));
  }
}

void PtySession::ReadFor(Timeout duration) {
  WaitUntil([] { return false; }, duration);
}

::testing::AssertionResult PtySession::WaitForRow(int row, std::string_view text, Timeout timeout) {
  CheckPosition(row, 1);
  if (WaitUntil([&] { return Text(row, 1, columns_).find(text) != std::string::npos; }, timeout)) {
    return ::testing::AssertionSuccess();
  }
  std::ostringstream what;
  what << "row " << row << " did not show \"" << text << "\" within " << timeout.count() << " ms";
  return Failure(what.str());
}

::testing::AssertionResult PtySession::WaitForText(std::string_view text, Timeout timeout) {
  if (WaitUntil([&] { return ScreenText().find(text) != std::string::npos; }, timeout)) {
    return ::testing::AssertionSuccess();
  }
  std::ostringstream what;
  what << "the screen did not show \"" << text << "\" within " << timeout.count() << " ms";
  return Failure(what.str());
}

::testing::AssertionResult PtySession::WaitUntilQuiet(Timeout quiet, Timeout timeout) {
  const auto deadline = Clock::now() + timeout;
  Drain();
  for (;;) {
    if (output_closed_) return ::testing::AssertionSuccess();
    const auto remaining = std::chrono::ceil<Timeout>(deadline - Clock::now());
    if (remaining <= Timeout::zero()) break;
    const Timeout wait = std::min(quiet, remaining);
    if (!PollOutput(wait)) {
      if (wait == quiet) return ::testing::AssertionSuccess();
      continue;
    }
    Drain();
  }
  std::ostringstream what;
  what << "the program was still writing after " << timeout.count() << " ms";
  return Failure(what.str());
}

bool PtySession::Reap(int wait_flags) {
  if (!status_.running()) return true;
  int wait_status = 0;
  pid_t reaped;
  do {
    reaped = waitpid(pid_, &wait_status, wait_flags);
  } while (reaped < 0 && errno == EINTR);
  if (reaped != pid_) return false;
  status_ = ExitStatus::FromWaitStatus(wait_status);
  core_dumped_ = WIFSIGNALED(wait_status) && WCOREDUMP(wait_status);
  return !status_.running();
}

ExitStatus PtySession::WaitForExit(Timeout timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    Drain();
    if (Reap(WNOHANG)) {
      Drain();  // what it wrote last is still in the terminal
      return status_;
    }
    const auto remaining = deadline - Clock::now();
    if (remaining <= Clock::duration::zero()) return status_;
    pollfd watched[2];
    nfds_t count = 0;
    if (!output_closed_) watched[count++] = {master_fd_, POLLIN, 0};
    if (exit_fd_ >= 0) watched[count++] = {exit_fd_, POLLIN, 0};
    // Without a pidfd the end can only be noticed by looking again.
    const int wait_ms = exit_fd_ >= 0 ? PollMilliseconds(remaining) : std::min(PollMilliseconds(remaining), 10);
    poll(watched, count, wait_ms);
  }
}

void PtySession::CheckPosition(int row, int column) const {
  if (row < 1 || row > rows_ || column < 1 || column > columns_) {
    throw std::out_of_range("row " + std::to_string(row) + ", column " + std::to_string(column) + " is off the " +
                            std::to_string(rows_) + "x" + std::to_string(columns_) + " screen");
  }
}

std::string PtySession::Text(int row, int column, int length) const {
  CheckPosition(row, column);
  if (length > 0) CheckPosition(row, column + length - 1);
  std::string text;
  for (int col = column; col < column + length; ++col) {
    VTermScreenCell cell;
    vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell);
    if (cell.chars[0] == static_cast<std::uint32_t>(-1)) continue;  // right half of a wide character
    if (cell.chars[0] == 0) {
      text += ' ';
      continue;
    }
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) text += Utf8(cell.chars[i]);
  }
  return text;
}

std::string PtySession::RowText(int row) const { return TrimTrailingBlanks(Text(row, 1, columns_)); }

std::string PtySession::ScreenText() const {
  std::string text;
  for (int row = 1; row <= rows_; ++row) text += RowText(row) + "\n";
  return text;
}

Cell PtySession::CellAt(int row, int column) const {
  CheckPosition(row, column);
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  Cell result;
  result.character = cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
  result.foreground = AnsiIndex(terminal_.get(), cell.fg, true);
  result.background = AnsiIndex(terminal_.get(), cell.bg, false);
  result.bold = cell.attrs.bold;
  result.blink = cell.attrs.blink;
  result.reverse = cell.attrs.reverse;
  result.underline = cell.attrs.underline != VTERM_UNDERLINE_OFF;
  return result;
}

::testing::AssertionResult PtySession::HasColors(int row, int column, int length, int foreground,
                                                 int background) const {
  for (int col = column; col < column + length; ++col) {
    const Cell cell = CellAt(row, col);
    if (cell.foreground != foreground || cell.background != background) {
      std::ostringstream what;
      what << "row " << row << ", column " << col << " ('" << Utf8(cell.character) << "') is " << cell.foreground
           << " on " << cell.background << ", expected " << foreground << " on " << background << " for columns "
           << column << "-" << column + length - 1;
      return Failure(what.str());
    }
  }
  return ::testing::AssertionSuccess();
}

CursorPosition PtySession::Cursor() const {
  VTermPos position;
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_.get()), &position);
  return CursorPosition{position.row + 1, position.col + 1};
}

std::vector<int> PtySession::ContinuedRows() const { return row_wraps_->ContinuedRows(); }

void PtySession::Resize(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  if (ioctl(master_fd_, TIOCSWINSZ, &size) != 0)
    throw std::runtime_error(std::string("TIOCSWINSZ: ") + std::strerror(errno));
  vterm_set_size(terminal_.get(), rows, columns);
  row_wraps_->Resize(rows, columns);
  rows_ = rows;
  columns_ = columns;
}

termios PtySession::Modes() const {
  // On Linux the master's terminal ioctls read the program's side.
  termios modes{};
  if (tcgetattr(master_fd_, &modes) != 0) throw std::runtime_error(std::string("tcgetattr: ") + std::strerror(errno));
  return modes;
}

void PtySession::Signal(int signal_number) {
  if (status_.running()) kill(pid_, signal_number);
}

::testing::AssertionResult PtySession::Failure(std::string_view what) const {
  std::ostringstream message;
  message << what;
  if (output_closed_) message << " (the program's terminal has closed; " << ExitStatus(status_) << ")";
  message << "\nThe screen, rows numbered:\n";
  for (int row = 1; row <= rows_; ++row) {
    message << (row < 10 ? " " : "") << row << "|" << RowText(row) << "\n";
  }
  return ::testing::AssertionFailure() << message.str();
}

}  // namespace zewp::e2e
