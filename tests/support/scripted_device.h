// The device of the scene tests: a virtual clock that moves only while the program waits, a
// script of keys (optionally at given times), and a log of tones, beeps and hand-overs.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/device.h"
#include "toolkit/lesson.h"

namespace zewp::testing {

using toolkit::Key;
using toolkit::SharedState;
using toolkit::TextScreen;

// Keys as the scripts see them.
inline const Key kRightArrow = std::string("\0M", 2);  // NUL, 77
inline const Key kLeftArrow = std::string("\0K", 2);   // NUL, 75
inline const Key kUpArrow = std::string("\0H", 2);     // NUL, 72
inline const Key kDownArrow = std::string("\0P", 2);   // NUL, 80
inline const Key kF1 = std::string("\0;", 2);          // NUL, 59
inline const Key kEscape = "\x1b";
inline const Key kReturn = "\r";
inline const Key kBackspace = "\b";
inline const Key kTab = "\t";
inline const Key kSpace = " ";

struct ToneRecord {
  int frequency;
  int ticks;
  double at;  // seconds since the start of the script
  friend bool operator==(const ToneRecord&, const ToneRecord&) = default;
};

struct HandOverRecord {
  std::string program;  // empty for EndProgram
  SharedState state;
  TextScreen screen;    // what the learner saw at that moment
};

// How a scripted run stopped.
enum class Stop {
  kHandedOver,     // HandOver was called
  kEnded,          // EndProgram was called
  kWaitingForKey,  // the script of keys ran out while the program waited for a key
  kReturned,       // the script returned (a single scene played to its end)
};

class ScriptedDevice : public toolkit::Device {
 public:
  // The clock starts at the given time of day.
  explicit ScriptedDevice(std::string_view start_time = "10:00:00");

  // Keys that are there at once, in order: each byte of the text is one key.
  ScriptedDevice& Type(std::string_view characters);
  ScriptedDevice& Press(const Key& key, int times = 1);
  // A key that arrives when the clock reaches that many seconds after the start.
  ScriptedDevice& PressAt(double seconds, const Key& key);
  // Lets time pass while the program waits: the next key arrives that many seconds later.
  ScriptedDevice& After(double seconds, const Key& key);

  void set_monochrome(bool monochrome) { monochrome_ = monochrome; }

  double now() const { return now_; }
  const std::vector<ToneRecord>& tones() const { return tones_; }
  const std::vector<double>& beeps() const { return beeps_; }
  const std::optional<HandOverRecord>& hand_over() const { return hand_over_; }
  int shows() const { return shows_; }
  std::size_t keys_left() const { return keys_.size(); }
  // Seconds at which each key was read.
  const std::vector<double>& key_times() const { return key_times_; }

  // Device
  void Show(const TextScreen& screen) override;
  std::optional<Key> ReadKey(toolkit::KeyWait wait) override;
  std::string TimeOfDay() override;
  void Tone(int frequency, int ticks) override;
  void Beep() override;
  bool DisplayIsMonochrome() override { return monochrome_; }
  [[noreturn]] void HandOver(std::string_view program, const SharedState& state) override;
  [[noreturn]] void EndProgram() override;

  // Set by the lesson under test, so that the hand-over record can hold the screen.
  void watch(const TextScreen* screen) { watched_ = screen; }

 private:
  struct ScriptedKey {
    std::optional<double> at;
    Key key;
  };
  std::deque<ScriptedKey> keys_;
  double start_seconds_ = 0;
  double now_ = 0;
  double last_scheduled_ = 0;
  double last_key_read_at_ = 0;
  bool monochrome_ = false;
  std::vector<ToneRecord> tones_;
  std::vector<double> beeps_;
  std::vector<double> key_times_;
  std::optional<HandOverRecord> hand_over_;
  int shows_ = 0;
  const TextScreen* watched_ = nullptr;
};

// Runs a script on a lesson of the scripted device until it returns, hands over, ends, or waits
// for a key that the script of keys does not hold. The lesson stays for the test to read.
Stop RunScript(toolkit::Lesson& lesson, const std::function<void(toolkit::Lesson&)>& script);

}  // namespace zewp::testing
