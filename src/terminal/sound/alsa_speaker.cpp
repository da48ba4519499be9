#include "terminal/sound/alsa_speaker.h"

#include <pthread.h>

#include <algorithm>
#include <csignal>

#include "terminal/sound/alsa_library.h"
#include "terminal/sound/square_wave.h"

namespace zewp::terminal {

TonePlayer::TonePlayer(std::unique_ptr<SampleSink> sink) : sink_(std::move(sink)) {
  // The worker takes no signals: resize, suspend and Ctrl-C are the terminal's, on the main thread.
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  worker_ = std::thread([this] { Run(); });
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

TonePlayer::~TonePlayer() { Close(); }

void TonePlayer::Tone(int frequency, int ticks) { Ask({static_cast<double>(frequency), TicksToSeconds(ticks)}); }

void TonePlayer::Beep() { Ask({kBeepFrequency, kBeepSeconds}); }

void TonePlayer::Ask(Request request) {
  {
    std::lock_guard lock(mutex_);
    if (closing_) return;
    waiting_ = request;  // replaces a request that has not started yet
  }
  wake_.notify_one();
}

bool TonePlayer::is_open() const {
  std::lock_guard lock(mutex_);
  return !closing_;
}

void TonePlayer::Close() {
  {
    std::lock_guard lock(mutex_);
    if (closing_ && !worker_.joinable()) return;
    closing_ = true;
    waiting_.reset();
  }
  stop_ = true;
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
  sink_.reset();
}

void TonePlayer::Run() {
  bool sounding = false;  // played samples that have not been drained yet
  for (;;) {
    Request request;
    {
      std::unique_lock lock(mutex_);
      if (!waiting_ && !closing_ && sounding) {
        lock.unlock();
        sink_->Drain();
        sounding = false;
        lock.lock();
      }
      wake_.wait(lock, [this] { return waiting_.has_value() || closing_; });
      if (closing_) break;
      request = *waiting_;
      waiting_.reset();
    }
    const auto samples = SquareWave(request.frequency, request.seconds, sink_->sample_rate());
    if (samples.empty()) continue;
    if (!sink_->Play(samples, stop_)) {
      // A device that failed stays silent; the lesson goes on without sound.
      std::lock_guard lock(mutex_);
      closing_ = true;
      waiting_.reset();
      break;
    }
    sounding = true;
  }
  sink_->Drop();
}

#ifdef ZEWP_HAVE_ALSA
namespace {

// ALSA reports through this handler; the learner's screen is no place for its messages.
void SilentAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

constexpr unsigned kSampleRate = 44100;
// Short enough that a tone starts at once after the key and Close is quick; long enough not to
// starve on a busy machine.
constexpr unsigned kLatencyMicroseconds = 50000;
// Samples written at a time, so that a stop is noticed within about 10 ms of sound.
constexpr std::size_t kChunk = kSampleRate / 100;

class AlsaSink : public SampleSink {
 public:
  AlsaSink(const AlsaLibrary& alsa, snd_pcm_t* pcm) : alsa_(alsa), pcm_(pcm) {}
  ~AlsaSink() override { alsa_.pcm_close(pcm_); }

  int sample_rate() const override { return kSampleRate; }

  bool Play(const std::vector<std::int16_t>& samples, const std::atomic<bool>& stop) override {
    std::size_t done = 0;
    while (done < samples.size() && !stop) {
      const std::size_t count = std::min(kChunk, samples.size() - done);
      const snd_pcm_sframes_t written = alsa_.pcm_writei(pcm_, samples.data() + done, count);
      if (written >= 0) {
        done += static_cast<std::size_t>(written);
        continue;
      }
      // An underrun between tones or a suspended device: recover once, give up on anything else.
      if (alsa_.pcm_recover(pcm_, static_cast<int>(written), 1) < 0) return false;
    }
    return true;
  }

  void Drain() override {
    alsa_.pcm_drain(pcm_);
    alsa_.pcm_prepare(pcm_);
  }

  void Drop() override { alsa_.pcm_drop(pcm_); }

 private:
  AlsaLibrary alsa_;
  snd_pcm_t* pcm_;
};

}  // namespace

SpeakerOpening OpenAlsaSpeaker(const char* device_name, const char* library_file) {
  const AlsaLoading loading = LoadAlsaLibrary(library_file);
  if (!loading.library) return {nullptr, loading.fault};
  const AlsaLibrary& alsa = *loading.library;
  alsa.lib_error_set_handler(SilentAlsaErrors);
  snd_pcm_t* pcm = nullptr;
  int status = alsa.pcm_open(&pcm, device_name, SND_PCM_STREAM_PLAYBACK, 0);
  if (status < 0) return {nullptr, std::string("no sound device: ") + alsa.strerror(status)};
  status = alsa.pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kSampleRate,
                               1 /* let ALSA resample */, kLatencyMicroseconds);
  if (status < 0) {
    alsa.pcm_close(pcm);
    return {nullptr, std::string("sound device unusable: ") + alsa.strerror(status)};
  }
  return {std::make_unique<TonePlayer>(std::make_unique<AlsaSink>(alsa, pcm)), {}};
}

#else

SpeakerOpening OpenAlsaSpeaker(const char*, const char*) { return {nullptr, "built without ALSA"}; }

#endif

}  // namespace zewp::terminal
