// A device that plays a program without a person: a virtual clock that moves only while the
// program waits, a script of keys (at once, at given times, or after a pause), and a log of
// tones, beeps, announcements and the hand-over. The scene tests and the picture tool run the programs on it.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scripted/walk_step.h"
#include "toolkit/device.h"
#include "toolkit/lesson.h"

namespace zewp::scripted {

using toolkit::ClockTime;
using toolkit::Key;
using toolkit::Milliseconds;
using toolkit::SharedState;
using toolkit::TextScreen;

struct ToneRecord {
  int frequency;
  int ticks;
  double at;  // seconds since the start of the script
  friend bool operator==(const ToneRecord&, const ToneRecord&) = default;
};

struct AnnouncementRecord {
  std::string words;
  double at;              // seconds since the start of the script
  std::size_t keys_read;  // how many keys had been read when it was said
  friend bool operator==(const AnnouncementRecord&, const AnnouncementRecord&) = default;
};

struct HandOverRecord {
  std::string program;  // empty for EndProgram
  SharedState state;
  TextScreen screen;  // what the learner saw at that moment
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
  explicit ScriptedDevice(ClockTime start = ClockTime::At(10, 0, 0));

  // Keys that are there at once, in order: each byte of the text is one key.
  ScriptedDevice& Type(std::string_view characters);
  ScriptedDevice& Press(Key key, int times = 1);
  // The keys of the walk's steps, there at once: a learner who knows the way types ahead.
  ScriptedDevice& TypeAhead(std::span<const WalkStep> steps);
  // A key that arrives when the clock reaches that many seconds after the start.
  ScriptedDevice& PressAt(double seconds, Key key);
  // A key that arrives that many seconds after the key before it was read.
  ScriptedDevice& After(double seconds, Key key);
  // Only the names in the set can be handed over to; without a set every name can.
  void set_programs(std::function<bool(std::string_view)> is_program) { is_program_ = std::move(is_program); }
  void set_programs(std::span<const toolkit::Program> set) {
    is_program_ = [set](std::string_view name) { return toolkit::FindProgram(set, name) != nullptr; };
  }
  void set_monochrome(bool monochrome) { monochrome_ = monochrome; }
  // The learner's Hold pauses: each timed pause waits for Space.
  void set_pauses_hold(bool hold) { pauses_hold_ = hold; }
  // Once the keys have run out, a timed wait stops the run too, as a key wait does: the screen
  // is then what a learner sees just after the last key, before any pause runs out.
  void set_stop_at_any_wait(bool stop) { stop_at_any_wait_ = stop; }

  // Seconds since the start.
  double now() const { return Seconds(now_); }
  const std::vector<ToneRecord>& tones() const { return tones_; }
  const std::vector<double>& beeps() const { return beeps_; }
  const std::vector<AnnouncementRecord>& announcements() const { return announcements_; }
  // What the typing wrote, as EchoTyping gave it.
  const std::vector<AnnouncementRecord>& typing_echoes() const { return typing_echoes_; }
  const std::optional<HandOverRecord>& hand_over() const { return hand_over_; }
  std::size_t keys_left() const { return keys_.size(); }
  // Seconds at which each key was read.
  const std::vector<double>& key_times() const { return key_times_; }

  // Device
  void Show(const TextScreen&) override {}
  void Announce(std::string_view words) override;
  void EchoTyping(std::string_view typed) override;
  std::optional<Key> ReadKey(std::optional<Milliseconds> deadline) override;
  Milliseconds Now() override { return now_; }
  ClockTime TimeOfDay() override { return toolkit::Later(start_, now_); }
  void Tone(int frequency, int ticks) override;
  void Beep() override;
  bool DisplayIsMonochrome() override { return monochrome_; }
  bool PausesHold() override { return pauses_hold_; }
  [[noreturn]] void HandOver(std::string_view program, const SharedState& state) override;
  [[noreturn]] void EndProgram() override;

  // Set by RunScript, so that the hand-over record can hold the screen.
  void watch(const TextScreen* screen) { watched_ = screen; }

 private:
  enum class Arrival {
    kAtOnce,         // as soon as the program reads a key
    kAtTime,         // at a time since the start
    kAfterPrevious,  // a while after the key before it was read
  };
  struct ScriptedKey {
    Key key;
    Arrival arrival = Arrival::kAtOnce;
    Milliseconds time = 0;
  };

  static double Seconds(Milliseconds time) { return static_cast<double>(time) / 1000; }
  Milliseconds DueAt(const ScriptedKey& next) const;
  Key Take(Milliseconds at);

  ClockTime start_;
  Milliseconds now_ = 0;
  Milliseconds last_key_read_at_ = 0;
  std::deque<ScriptedKey> keys_;
  std::function<bool(std::string_view)> is_program_;
  bool monochrome_ = false;
  bool pauses_hold_ = false;
  bool stop_at_any_wait_ = false;
  std::vector<ToneRecord> tones_;
  std::vector<double> beeps_;
  std::vector<AnnouncementRecord> announcements_;
  std::vector<AnnouncementRecord> typing_echoes_;
  std::vector<double> key_times_;
  std::optional<HandOverRecord> hand_over_;
  const TextScreen* watched_ = nullptr;
};

// Runs a script on a lesson of the scripted device until it returns, hands over, ends, or waits
// for a key that the script of keys does not hold. The lesson stays for the caller to read.
Stop RunScript(toolkit::Lesson& lesson, const std::function<void(toolkit::Lesson&)>& script);

}  // namespace zewp::scripted
