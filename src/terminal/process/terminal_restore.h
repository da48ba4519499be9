// Giving the terminal back as it was found, from ordinary code and from signal handlers alike:
// the original modes and the bytes that undo ours are kept where a handler can reach them, so
// that a handler does no more than tcsetattr and write.
#pragma once

#include <termios.h>

#include <cstddef>
#include <string_view>

namespace zewp::terminal::restore {

// Keeps the modes to give back to the terminal on input_fd: those it had before the set started.
// The restore bytes go to output_fd.
void SaveModes(int input_fd, int output_fd, const termios& original);
// The modes that will be given back.
const termios& SavedModes();
// Whether this process's job is in the background of the terminal (continued by bg).
bool InBackground();
// The saved modes with the terminal in raw mode (false in the background, where it is not ours): no echo, no line
// editing, no signals from keys (Ctrl-C and Ctrl-Z arrive as bytes), no output processing, reads of one byte or more.
bool EnterRawMode();
// The bytes that give the screen back: cursor shown, attributes reset, the terminal's own screen;
// where the picture stays behind, what puts it back as the screen has it (after a flash drawn in
// reverse video). At most kRestoreBytesMax; more are cut off.
inline constexpr std::size_t kRestoreBytesMax = 16 * 1024;
void SetRestoreBytes(std::string_view bytes);
// Async-signal-safe: the restore bytes, then the saved modes.
void GiveBack();
// Async-signal-safe: whether GiveBack has run since raw mode was last entered.
bool GivenBack();

}  // namespace zewp::terminal::restore
