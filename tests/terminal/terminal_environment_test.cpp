#include "terminal/settings/terminal_environment.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zewp::terminal {
namespace {

// The process's environment set to the test's variables alone, and put back after.
class ProcessEnvironment {
 public:
  explicit ProcessEnvironment(std::initializer_list<std::pair<std::string, std::string>> variables) {
    for (char** entry = environ; *entry; ++entry) saved_.emplace_back(*entry);
    clearenv();
    for (const auto& [name, value] : variables) setenv(name.c_str(), value.c_str(), 1);
  }
  ~ProcessEnvironment() {
    clearenv();
    for (const std::string& entry : saved_) {
      const std::size_t equals = entry.find('=');
      setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    }
  }

 private:
  std::vector<std::string> saved_;
};

// Every variable the terminal's side reads lands in its place in the value.
TEST(TakeTerminalEnvironment, EachVariableInItsPlace) {
  const ProcessEnvironment set({
      {"TERM", "rxvt-unicode-256color"},
      {"TERM_PROGRAM", "tmux"},
      {"VTE_VERSION", "7006"},
      {"KONSOLE_VERSION", "221203"},
      {"XTERM_VERSION", "XTerm(379)"},
      {"MLTERM", "3.9.0"},
      {"STY", "1234.pts-0.host"},
      {"TMUX", "/tmp/tmux-0/default,1,0"},
      {"KITTY_WINDOW_ID", "1"},
      {"ALACRITTY_SOCKET", "/tmp/Alacritty-1.sock"},
      {"COLORFGBG", "0;default;15"},
      {"NO_COLOR", ""},
      {"COLORTERM", "truecolor"},
      {"ESCDELAY", "25"},
      {"ZEWP_TUTORIAL_SOUND", "off"},
      {"ZEWP_TUTORIAL_COLORS", "256"},
      {"ZEWP_TUTORIAL_BLINK", "drawn"},
      {"ZEWP_TUTORIAL_STATE", "00"},
      {"TERMINFO", "/tmp/zewp-terminfo"},
      {"HOME", "/tmp/zewp-home"},
      {"TERMINFO_DIRS", "/a:/b"},
      {"LANG", "C.UTF-8"},
  });
  const TerminalEnvironment environment = TakeTerminalEnvironment(-1);
  const TerminalIdentity& terminal = environment.terminal;
  EXPECT_EQ(terminal.term, "rxvt-unicode-256color");
  EXPECT_EQ(terminal.term_program, "tmux");
  EXPECT_EQ(terminal.vte_version, "7006");
  EXPECT_EQ(terminal.konsole_version, "221203");
  EXPECT_EQ(terminal.xterm_version, "XTerm(379)");
  EXPECT_TRUE(terminal.mlterm);
  EXPECT_TRUE(terminal.screen_session);
  EXPECT_TRUE(terminal.tmux_session);
  EXPECT_TRUE(terminal.kitty_window);
  EXPECT_TRUE(terminal.alacritty_window);
  EXPECT_EQ(environment.colorfgbg, "0;default;15");
  EXPECT_EQ(environment.no_color, "");  // set, though empty
  EXPECT_EQ(environment.colorterm, "truecolor");
  EXPECT_EQ(environment.escape_delay, "25");
  EXPECT_EQ(environment.Setting(SettingId::kSound), "off");
  EXPECT_EQ(environment.Setting(SettingId::kColors), "256");
  EXPECT_EQ(environment.Chosen<BlinkStyle>(SettingId::kBlink), BlinkStyle::kDrawn);
  EXPECT_EQ(environment.state_block, "00");
  EXPECT_EQ(environment.database_folders.terminfo, "/tmp/zewp-terminfo");
  EXPECT_EQ(environment.database_folders.home, "/tmp/zewp-home");
  EXPECT_EQ(environment.database_folders.terminfo_dirs, "/a:/b");
  EXPECT_TRUE(environment.locale_is_utf8);
  EXPECT_FALSE(environment.handed);
}

TEST(TakeTerminalEnvironment, NothingSetIsNoneAtAll) {
  const ProcessEnvironment set({{"LANG", "C"}});
  const TerminalEnvironment environment = TakeTerminalEnvironment(-1);
  EXPECT_EQ(environment.terminal.term, "");
  EXPECT_FALSE(environment.terminal.mlterm || environment.terminal.screen_session ||
               environment.terminal.tmux_session || environment.terminal.kitty_window ||
               environment.terminal.alacritty_window);
  EXPECT_EQ(environment.colorfgbg, std::nullopt);
  EXPECT_EQ(environment.no_color, std::nullopt);
  EXPECT_EQ(environment.escape_delay, std::nullopt);
  EXPECT_TRUE(environment.tutorial_settings.empty());
  EXPECT_EQ(environment.state_block, std::nullopt);
  EXPECT_FALSE(environment.locale_is_utf8);
}

// The hand-over's variables reach no program the lessons do not start, whether or not they were
// taken: here no terminal was handed over (fd -1 has no modes).
TEST(TakeTerminalEnvironment, TheHandOversVariablesAreTakenOut) {
  const ProcessEnvironment set({{"ZEWP_TUTORIAL_SCREEN", "alternate"},
                                {"ZEWP_TUTORIAL_MODES", "500:5:bf:8a3b"},
                                {"ZEWP_TUTORIAL_CURSOR", "2;"}});
  const TerminalEnvironment environment = TakeTerminalEnvironment(-1);
  EXPECT_FALSE(environment.handed);
  EXPECT_EQ(getenv("ZEWP_TUTORIAL_SCREEN"), nullptr);
  EXPECT_EQ(getenv("ZEWP_TUTORIAL_MODES"), nullptr);
  EXPECT_EQ(getenv("ZEWP_TUTORIAL_CURSOR"), nullptr);
}

}  // namespace
}  // namespace zewp::terminal
