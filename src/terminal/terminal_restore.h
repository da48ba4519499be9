// Giving the terminal back as it was found, from ordinary code and from signal handlers alike:
// the original modes and the bytes that undo ours are kept where a handler can reach them, so
// that the handlers do no more than tcsetattr, write and _exit.
#pragma once

#include <string_view>

namespace zewp::terminal::restore {

// Keeps the modes of the terminal on input_fd as the ones to give back; the restore bytes go to
// output_fd. False when input_fd has no terminal modes.
bool SaveModes(int input_fd, int output_fd);
// The saved modes with the terminal in raw mode: no echo, no line editing, no signals from
// keys (Ctrl-C and Ctrl-Z arrive as bytes), no output processing, reads of one byte or more.
bool EnterRawMode();
// The saved modes back, the screen left as it is (a hand-over, a suspend).
void GiveBackModes();
// The bytes that give the screen back: cursor shown, attributes reset, the terminal's own screen.
void SetRestoreBytes(std::string_view bytes);
// Async-signal-safe: the restore bytes, then the saved modes.
void GiveBack();
// Async-signal-safe: GiveBack, then _exit with the status.
[[noreturn]] void GiveBackAndExit(int status);

// SIGINT, SIGTERM and SIGHUP end the program at once (exit status 128 + the signal);
// SIGWINCH, SIGTSTP and SIGCONT write their number as one byte to wake_fd.
void InstallSignalHandlers(int wake_fd);
// Lets the next SIGTSTP stop the process, and takes it back afterwards.
void AllowStop();
void CatchStop();

}  // namespace zewp::terminal::restore
