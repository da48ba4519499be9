// The device of a web page: the screen on the page's canvas and in its text mirror, keys from the
// page's keyboard events, the page's clock, Web Audio, and the hand-over within the page. Its waits
// yield to the browser (Asyncify), so a waiting lesson runs no script.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "toolkit/device.h"
#include "toolkit/program.h"

namespace zewp::browser {

class BrowserDevice : public toolkit::Device {
 public:
  // The set is what HandOver may start.
  explicit BrowserDevice(std::span<const toolkit::Program> set) : set_(set) {}

  void Show(const toolkit::TextScreen& screen) override;
  void Announce(std::string_view words) override;
  // The page's screen shows the typing, and the screen reader says the keys.
  void EchoTyping(std::string_view /*typed*/) override {}
  std::optional<toolkit::Key> ReadKey(std::optional<toolkit::Milliseconds> deadline) override;
  toolkit::Milliseconds Now() override;
  toolkit::ClockTime TimeOfDay() override;
  void Tone(int frequency, int ticks) override;
  void Beep() override;
  bool DisplayIsMonochrome() override { return false; }
  bool PausesHold() override;
  [[noreturn]] void HandOver(std::string_view program, const toolkit::SharedState& state) override;
  [[noreturn]] void EndProgram() override;

 private:
  std::span<const toolkit::Program> set_;
  std::optional<toolkit::TextScreen> shown_;  // what the page shows, to skip a Show that changes nothing
  std::array<std::uint8_t, toolkit::kScreenRows * toolkit::kScreenColumns * 2> cells_{};
};

}  // namespace zewp::browser
