// A real terminal on a virtual X display of its own, as a learner's desktop has one: Xvfb on a
// free display number (so that tests run side by side), the terminal program in it, xdotool to
// type into its window and xwd to take the window's pixels. The fonts it may draw with are named:
// the X server's core fonts are xfonts-base's alone, and fontconfig knows only the fonts given.
//
//   XDisplay display;
//   environment["FONTCONFIG_FILE"] = PinnedFonts(folder, {kDejaVuSansMono});
//   TerminalWindow xterm(display, {"/usr/bin/xterm", "-T", title, "-e", "bash"}, environment, title);
//   xterm.Type("LSN1B");
//   xterm.Keys({"Return"});
//   Picture shot = xterm.Shot();
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "program_environment.h"
#include "xwd_picture.h"

namespace zewp::e2e {

// A font file a terminal of the tests draws with, and the package of the test set it comes from.
struct TerminalFont {
  const char* file;
  const char* package;
};
inline constexpr TerminalFont kFixed9x15{"/usr/share/fonts/X11/misc/9x15.pcf.gz", "xfonts-base"};
inline constexpr TerminalFont kDejaVuSansMono{"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                                              "fonts-dejavu-core"};
inline constexpr TerminalFont kDejaVuSansMonoBold{"/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
                                                  "fonts-dejavu-core"};

// A fontconfig configuration written in `folder` that knows these fonts alone (linked into a
// folder of its own, with a cache of its own): what FONTCONFIG_FILE is to name, so that the
// machine's other fonts cannot change what a window shows. Throws std::runtime_error, one line
// naming its package, when a font is missing.
std::string PinnedFonts(const std::filesystem::path& folder, const std::vector<TerminalFont>& fonts);

// Xvfb at depth 24 on the first free display number, which it picks itself (-displayfd), with
// the core fonts of xfonts-base alone; ended with the object. Throws std::runtime_error when it cannot be started.
class XDisplay {
 public:
  XDisplay();
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  const std::string& name() const { return name_; }  // ":N"

 private:
  pid_t pid_ = -1;
  std::string name_;
};

class TerminalWindow {
 public:
  // Starts the terminal (argv[0] a full path) with exactly this environment and DISPLAY, waits
  // for its window by its title and gives it the keyboard. Throws std::runtime_error when the
  // window does not come.
  TerminalWindow(const XDisplay& display, const std::vector<std::string>& argv, Environment environment,
                 const std::string& title);
  // The terminal is killed if it still runs.
  ~TerminalWindow();
  TerminalWindow(const TerminalWindow&) = delete;
  TerminalWindow& operator=(const TerminalWindow&) = delete;

  // Text typed on the keyboard, and keys by their X names ("Return", "space", "ctrl+c").
  void Type(std::string_view text) const;
  void Keys(const std::vector<std::string>& keys) const;
  // The window's pixels now. Throws std::runtime_error when xwd fails.
  Picture Shot() const;

 private:
  std::string XTool(const std::vector<std::string>& arguments) const;

  Environment tool_environment_;  // DISPLAY alone, for xdotool and xwd
  pid_t pid_ = -1;
  std::string window_;
};

}  // namespace zewp::e2e
