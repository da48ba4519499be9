#include "scripted_device.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zewp::scripted {
namespace {

// Thrown through the script to unwind it when the program ends or the keys run out.
struct ScriptStopped {
  Stop how;
};

Milliseconds ToMilliseconds(double seconds) { return std::llround(seconds * 1000); }

}  // namespace

ScriptedDevice::ScriptedDevice(ClockTime start) : start_(start) {}

ScriptedDevice& ScriptedDevice::Type(std::string_view characters) {
  for (char ch : characters) keys_.push_back({Key::Char(ch)});
  return *this;
}

ScriptedDevice& ScriptedDevice::Press(Key key, int times) {
  for (int i = 0; i < times; ++i) keys_.push_back({key});
  return *this;
}

ScriptedDevice& ScriptedDevice::TypeAhead(std::span<const WalkStep> steps) {
  for (const WalkStep& step : steps) keys_.push_back({step.key});
  return *this;
}

ScriptedDevice& ScriptedDevice::PressAt(double seconds, Key key) {
  keys_.push_back({key, Arrival::kAtTime, ToMilliseconds(seconds)});
  return *this;
}

ScriptedDevice& ScriptedDevice::After(double seconds, Key key) {
  keys_.push_back({key, Arrival::kAfterPrevious, ToMilliseconds(seconds)});
  return *this;
}

Milliseconds ScriptedDevice::DueAt(const ScriptedKey& next) const {
  switch (next.arrival) {
    case Arrival::kAtOnce:
      return now_;
    case Arrival::kAtTime:
      return next.time;
    case Arrival::kAfterPrevious:
      return last_key_read_at_ + next.time;
  }
  return now_;
}

Key ScriptedDevice::Take(Milliseconds at) {
  now_ = std::max(now_, at);
  const Key key = keys_.front().key;
  keys_.pop_front();
  key_times_.push_back(Seconds(now_));
  last_key_read_at_ = now_;
  return key;
}

std::optional<Key> ScriptedDevice::ReadKey(std::optional<Milliseconds> deadline) {
  if (!keys_.empty() && DueAt(keys_.front()) <= now_) return Take(now_);
  if (stop_at_any_wait_ && keys_.empty() && (!deadline || *deadline > now_)) throw ScriptStopped{Stop::kWaitingForKey};
  if (!deadline) {
    if (keys_.empty()) throw ScriptStopped{Stop::kWaitingForKey};
    return Take(DueAt(keys_.front()));
  }
  // A key due just as the deadline comes is left for the next read.
  if (!keys_.empty() && DueAt(keys_.front()) < *deadline) return Take(DueAt(keys_.front()));
  now_ = std::max(now_, *deadline);
  return std::nullopt;
}

void ScriptedDevice::Tone(int frequency, int ticks) { tones_.push_back({frequency, ticks, now()}); }

void ScriptedDevice::Beep() { beeps_.push_back(now()); }

void ScriptedDevice::Announce(std::string_view words) {
  announcements_.push_back({std::string(words), now(), key_times_.size()});
}

void ScriptedDevice::EchoTyping(std::string_view typed) {
  typing_echoes_.push_back({std::string(typed), now(), key_times_.size()});
}

void ScriptedDevice::HandOver(std::string_view program, const SharedState& state) {
  if (is_program_ && !is_program_(program)) {
    throw std::logic_error("hand-over to a program that is not in the set: " + std::string(program));
  }
  hand_over_ = HandOverRecord{std::string(program), state, watched_ ? *watched_ : TextScreen{}};
  throw ScriptStopped{Stop::kHandedOver};
}

void ScriptedDevice::EndProgram() {
  hand_over_ = HandOverRecord{std::string(), SharedState{}, watched_ ? *watched_ : TextScreen{}};
  throw ScriptStopped{Stop::kEnded};
}

Stop RunScript(toolkit::Lesson& lesson, const std::function<void(toolkit::Lesson&)>& script) {
  auto* device = dynamic_cast<ScriptedDevice*>(&lesson.console().device());
  if (device == nullptr) throw std::logic_error("RunScript needs a lesson on a ScriptedDevice");
  device->watch(&lesson.screen());
  try {
    script(lesson);
  } catch (const ScriptStopped& stopped) {
    return stopped.how;
  }
  return Stop::kReturned;
}

}  // namespace zewp::scripted
