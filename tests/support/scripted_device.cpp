#include "scripted_device.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace zewp::testing {
namespace {

// Thrown through the script to unwind it when the program ends or the keys run out.
struct ScriptStopped {
  Stop how;
};

double SecondsOfDay(std::string_view time) {
  auto field = [&](std::size_t at) { return (time[at] - '0') * 10 + (time[at + 1] - '0'); };
  return field(0) * 3600.0 + field(3) * 60.0 + field(6);
}

}  // namespace

ScriptedDevice::ScriptedDevice(std::string_view start_time) : start_seconds_(SecondsOfDay(start_time)) {}

ScriptedDevice& ScriptedDevice::Type(std::string_view characters) {
  for (char ch : characters) keys_.push_back({std::nullopt, Key(1, ch)});
  return *this;
}

ScriptedDevice& ScriptedDevice::Press(const Key& key, int times) {
  for (int i = 0; i < times; ++i) keys_.push_back({std::nullopt, key});
  return *this;
}

ScriptedDevice& ScriptedDevice::PressAt(double seconds, const Key& key) {
  keys_.push_back({seconds, key});
  last_scheduled_ = seconds;
  return *this;
}

ScriptedDevice& ScriptedDevice::After(double seconds, const Key& key) {
  // Counted from the key before it: a relative time is kept as negative to tell it apart.
  keys_.push_back({-seconds - 1, key});
  return *this;
}

void ScriptedDevice::Show(const TextScreen&) { ++shows_; }

std::optional<Key> ScriptedDevice::ReadKey(toolkit::KeyWait wait) {
  auto due_at = [this](const ScriptedKey& next) -> double {
    if (!next.at) return now_;
    if (*next.at < 0) return last_key_read_at_ + (-*next.at - 1);
    return *next.at;
  };
  auto take = [this](double at) {
    now_ = std::max(now_, at);
    Key key = keys_.front().key;
    keys_.pop_front();
    key_times_.push_back(now_);
    last_key_read_at_ = now_;
    return key;
  };

  if (!keys_.empty() && due_at(keys_.front()) <= now_) return take(now_);
  switch (wait) {
    case toolkit::KeyWait::kNow:
      return std::nullopt;
    case toolkit::KeyWait::kUntilNextSecond: {
      double next_second = std::floor(start_seconds_ + now_ + 1e-9) + 1 - start_seconds_;
      if (!keys_.empty() && due_at(keys_.front()) < next_second) return take(due_at(keys_.front()));
      now_ = next_second;
      return std::nullopt;
    }
    case toolkit::KeyWait::kForever:
      if (keys_.empty()) throw ScriptStopped{Stop::kWaitingForKey};
      return take(due_at(keys_.front()));
  }
  return std::nullopt;
}

std::string ScriptedDevice::TimeOfDay() {
  long seconds = static_cast<long>(std::floor(start_seconds_ + now_ + 1e-9)) % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

void ScriptedDevice::Tone(int frequency, int ticks) { tones_.push_back({frequency, ticks, now_}); }

void ScriptedDevice::Beep() { beeps_.push_back(now_); }

void ScriptedDevice::HandOver(std::string_view program, const SharedState& state) {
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

}  // namespace zewp::testing
