// Tones on the sound card. ALSA's PCM device is opened once, its library loaded only then; a
// worker thread plays the tones, so a tone never holds up the lesson script, and ALSA's own error
// messages are silenced, so that nothing is ever written over the learner's screen.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zewp::terminal {

// Where the worker sends a tone's samples: the sound card, or a stand-in in the tests.
class SampleSink {
 public:
  virtual ~SampleSink() = default;
  virtual int sample_rate() const = 0;
  // Plays one tone's samples, giving up early once stop is set. False when the device failed.
  virtual bool Play(const std::vector<std::int16_t>& samples, const std::atomic<bool>& stop) = 0;
  // No tone is waiting: let what was played sound out.
  virtual void Drain() = 0;
  // Silence at once, dropping what was not yet heard.
  virtual void Drop() = 0;
};

// Plays one tone at a time on a worker thread. Tone and Beep leave a request and return at once;
// while a tone sounds, a newer request takes the place of the one waiting, so hammered keys give
// one more tone after the current one rather than a queue that goes on long after the keys.
class TonePlayer {
 public:
  explicit TonePlayer(std::unique_ptr<SampleSink> sink);
  ~TonePlayer();
  TonePlayer(const TonePlayer&) = delete;
  TonePlayer& operator=(const TonePlayer&) = delete;

  // A tone of the frequency for ticks / 18.2 seconds.
  void Tone(int frequency, int ticks);
  // The console's standard beep: 800 Hz for a quarter of a second.
  void Beep();
  // Cuts the sound short, stops the worker and closes the device: before a hand-over or a
  // suspend. Tones asked for afterwards are not played. Calling it again does nothing.
  void Close();
  bool is_open() const;

 private:
  struct Request {
    double frequency;
    double seconds;
  };
  void Ask(Request request);
  void Run();

  std::unique_ptr<SampleSink> sink_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Request> waiting_;
  bool closing_ = false;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

// The sound library's file, as the dynamic loader finds it.
inline constexpr const char* kAlsaLibraryFile = "libasound.so.2";

struct SpeakerOpening {
  std::unique_ptr<TonePlayer> speaker;  // null when the device could not be opened
  std::string fault;                    // then why, in a few words
};

// Opens the ALSA PCM device of that name for the tones, loading the sound library from the file
// of that name first (the tests name one that is not there). Fails, with the fault, when there is
// no sound library or device or the build has no ALSA: the caller then rings the terminal bell.
SpeakerOpening OpenAlsaSpeaker(const char* device_name = "default", const char* library_file = kAlsaLibraryFile);

}  // namespace zewp::terminal
